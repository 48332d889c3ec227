#pragma once
// The two e-document panels as the slip service and the billing run use them: the in-process
// panel (U_eDoc_Nativo) and the document-server panel, whose issuing comes later.
#include <QString>

#include "edoc/IImplementsEdoc.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDocServidor.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace edoc {

class TF_eDoc : public platform::ui::Form, public TPainelEDoc, public IImplementsEdoc {
    Q_OBJECT
public:
    explicit TF_eDoc(Form* owner = nullptr);

    // The progress memo (mmLog: the same memo, as the slip service and the integrations name it).
    platform::ui::Memo* RichProgresso;
    platform::ui::Memo* mmLog;
    platform::ui::TabSheet *TabSheetRomaneio, *TabSheetCTe, *TabSheetViagem, *TabSheetMDFe, *TabSheetOrdemCompra,
        *TabSheetNotasDestinadas;
    platform::ui::Button *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenvia, *btnExporta, *btnInutiliza,
        *btnEncerra, *btnAtualizaStatus, *btnObservacoesRomaneio, *btnDocumentos, *btnTermoCompromisso, *btnObservacoesCompraGado,
        *btnComprovante;
    platform::ui::GroupBox *GroupBoxEdoc, *GroupBoxMotivoContingencia, *GroupBoxProgresso;
    platform::ui::ComboBox* comboModo;
    platform::ui::Panel* pnlStatusComunicacaoManager;
    platform::ui::Memo* MemoMensagemFalhaComunicacao;
    platform::ui::Label* lblAmbiente;
    platform::ui::CheckBox* CheckUtilizaImpressaoEdoc;
    platform::ui::ComboBox* ComboBoxImpressoras;

    // The action buttons on or off; manterListas keeps the last five (the list buttons) on.
    void habilitarBotoes(bool habilitar, bool manterListas);
    // The failure panel in place of the working area (or hidden again).
    void exibirFalhaComunicacao(bool visivel, const QString& texto);
    // An expired certificate in a status answer: shown in the failure panel, true.
    bool verificarCertificadoVencido(const QString& resposta);
    // The coloured result line of one document.
    void exibirRetornoDocumento(const TRetornoManager& r, const QString& prefixo);

    // The server's current mode into comboModo; a server out of reach sets FSemControle and shows
    // the failure panel.
    bool FSemControle = false;
    bool vModoCTeContingencia = false;
    void retornarModoAtual();
    QString retornaModoCTe();

    // Mails the XML and PDF of one authorised note to each invoicing address of its recipient.
    void enviarEmailNFe(const QString& chave, const QString& nomeDestinatario, const QString& numero, double idEntidade);

    // The user's printer preference.
    platform::db::Query* Q_UsuarioPreferencias;
    platform::db::UpdateSql UPD_UsuarioPreferencias;
    QVariant vIdEntidadeUsuario;
    void carregarPreferenciasImpressao();
    void CheckUtilizaImpressaoEdocClick(QObject* sender);
    void ComboBoxImpressorasCloseUp(QObject* sender);
    void preencherImpressoras(const QString& lista, const QString& impressora);
    QString retornarImpressoraEdoc() const;
    void salvarPreferenciasImpressao();

    // The panel's document-server client (address, login cookie, delimiter).
    TClienteServidorEdoc servidor;
    // The coupon operations the point of sale calls (its connection, station and TX2).
    TeDocNFCe NFCe{*this, false, this};
    // Loads the server parameters of the company (vCodigoEmpresa when 0); a failure is shown in
    // the configuration box and leaves the client refusing every request until the next load.
    void carregarParametrosEdoc(const QVariant& cnpj, int codigoEmpresa = 0);
    void validaException(const QString& retorno) const { servidor.validaException(retorno); }
    static bool validaExceptionSemRetornarExcecao(const QString& retorno) {
        return TClienteServidorEdoc::validaExceptionSemRetornarExcecao(retorno);
    }

    void exibirLog(const QString& texto, TColor cor) override;
    bool Exibindo() const override { return isVisible(); }

    // The panel's side of IImplementsEdoc: the three setters store their values; until the
    // panel's screens come, every other operation answers "Tela não disponível nesta versão."
    // and changes nothing.
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    int vCodigoEmpresa = 0;
    QString vIdentificador;
    long long vEmitenteCTe = 0;
    void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int pCodigoEmpresa) override;
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
    void gerenciarNFSe(long long id_nota_fiscal) override;
    void gerenciarOrdemCompra(long long id_ordem_compra) override;
    TNFe gerenciarNFe(long long id_nota_fiscal) override;
    void fncSetIdentificador(const QString& pIdentificador) override;
    void fncSetEmitenteCTe(long long pEmitente) override;
    platform::db::Query* selecionarNFe() override;
    platform::db::Query* selecionarCTe() override;

private:
    void montaTela();
    int revisaoLog_ = -1;
};

extern platform::ui::GlobalForm<TF_eDoc> F_eDoc;

// The panel whose log takes the lines of a run: the document-server panel when it exists, else
// the in-process one; null when neither exists.
TPainelEDoc* PainelLog();

}  // namespace edoc
