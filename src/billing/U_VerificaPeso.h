#pragma once
// The release of a load whose truck weighing diverges from the weight shipped on the loads of
// that weighing: the weight verification, the credential check of the releasing user and the
// justification, which stores the release on every load of the weighing and tells the user's
// superiors by e-mail.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "frame/C_Single_Form.h"
#include "frame/U_Login_Confirmacao.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"

namespace billing {

// The credential check: a test connection with the typed user and password, as the supervisor
// login confirmation makes it.
class TF_Verifica_Senha : public velmo::TF_Login_Confirmacao {
    Q_OBJECT
public:
    explicit TF_Verifica_Senha(Form* owner = nullptr);
    bool Conectou = false;
    bool encerra_item = false;

    // Whether the user in Usuario may close expedition items (encerra_item) or release the
    // expedition.
    bool Usuario_Liberado();
    void FormShowVerifica(QObject* sender);
    void UsuarioKeyDownVerifica(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void B_OKClickVerifica(QObject* sender);
};

// What the justification screen needs to know of the divergence.
struct TDadosJustificativa {
    long long codigoEmpresa = 0;   // company of the load (its mail account)
    QChar tipo = u'P';             // 'P' load weight; 'T' truck tare
    long long idPesagem = 0;
    rtl::Decimal pesagem1;         // P: net weight of the weighing; T: previous tare
    rtl::Decimal pesagem2;         // P: gross weight shipped; T: current tare
    rtl::Decimal diferenca;
    rtl::Decimal limiteMenor;
    rtl::Decimal limiteMaior;
    QString romaneio;              // the loads of the weighing
    QDateTime ultimaPesagem;       // T: date of the previous weighing
    QString placa;                 // T: the truck's plate
    QString strMensagem;           // headline
    QString usuario;               // the releasing user
    QString strJustificativa;      // filled by the screen
};

// The notification of a stored justification, composed from the data and the server's time.
struct NotificacaoDivergencia {
    QString assunto;
    QString corpo;   // lines separated by a carriage return
};
NotificacaoDivergencia ComporNotificacaoDivergencia(const TDadosJustificativa& dados, const QDateTime& data);

class TF_PesagemJustificativaDivergenciaCarregamento : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemJustificativaDivergenciaCarregamento(Form* owner = nullptr);
    static constexpr int kTamanhoJustificativa = 1020;

    platform::ui::SpeedButton* btnGravar;
    platform::ui::Panel* pnlMensagemSuperior;
    platform::ui::Panel* pnlCabecalhos;
    platform::ui::Panel* pnlValores;
    std::array<platform::ui::Panel*, 5> pnlCol;   // pnlCol01 .. pnlCol05
    std::array<platform::ui::Panel*, 5> pnlLin;   // pnlLin01 .. pnlLin05
    platform::ui::Label* lblJustifique;
    platform::ui::Memo* memoJustificativa;
    TDadosJustificativa dadosJustificativa;

    // The texts the panels show (a panel's caption).
    QString Cabecalho(int i) const { return pnlCol[size_t(i)]->Caption(); }
    QString Valor(int i) const { return pnlLin[size_t(i)]->Caption(); }

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    void btnGravarClick(QObject* sender);
    // Each panel of a row gets the rounded fifth of its row's width, the last one the rest.
    void AjustaPaineis();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void enviaNotificacao(const QString& texto);
};

// The weight verification. It shows the billing screen's weighing datasets, which the caller
// sets and opens before showing it:
// - Q_Pesagem, the weighing of the load: PESAGEM, PESO_LIQUIDO_PESAGEM, TARA_PESAGEM,
//   PESO_BRUTO_PESAGEM, ROMANEIO, PESO_LIQUIDO_ROMANEIO, QTDE_CAIXAS_ROMANEIO,
//   PESO_BRUTO_ROMANEIO, QUANTIDADE_GANCHO, QUANTIDADE_PALLET, ID_PESAGEM, CODIGO_EMPRESA,
//   PESAGEM_LOCAL_EMBARQUE, DIFERENCA_PESO_CAIXARIA, DIFERENCA_PESO_TENDAL, DIFERENCA_PESO;
// - Q_PesoRomaneios, the loads of the weighing: QUANTIDADE_PESO, PESO_TOTAL_GANCHO,
//   QUANTIDADE_EXPEDIDO, PESO_TOTAL_PALLET, PESO_TOTAL_EXPEDIDO, ROMANEIO;
// - Q_PesoTipoFrota, the fleet type's limits PESO_MAXIMO_FROTA_BALANCAO and
//   PESO_MINIMO_FROTA_BALANCAO (a row only when both are above 0);
// - Q_Parametros, the company's PESO_MAXIMO_BALANCAO and PESO_MINIMO_BALANCAO.
class TF_VerificaPeso : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_VerificaPeso(Form* owner = nullptr);

    platform::db::DataSet* Q_Pesagem = nullptr;
    platform::db::DataSet* Q_PesoRomaneios = nullptr;
    platform::db::DataSet* Q_PesoTipoFrota = nullptr;
    platform::db::DataSet* Q_Parametros = nullptr;

    platform::ui::SpeedButton* btnLiberarDivergencia;
    platform::ui::GroupBox *gbPesagem, *gbRomaneio, *gbRomaneios, *gbDiferenca, *gbDiferencaLocalEmbarque;
    platform::ui::Label* lblFormulaDiferenca;
    platform::ui::Label* lbl_dif_peso_bruto;
    platform::db::Query* Q_Funcionario;

    // The value label of a field of the weighing datasets (empty when the field is not shown).
    QString Valor(const QString& campo) const;
    rtl::Decimal Diferenca() const { return diferenca_; }

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    void btnLiberarDivergenciaClick(QObject* sender);

private:
    platform::ui::Label* campo(platform::ui::GroupBox* grupo, const QString& titulo, const QString& nome, int linha, int coluna);
    void mostraValores();
    std::vector<std::pair<QString, platform::ui::Label*>> valores_;
    rtl::Decimal diferenca_;
    int alturaCheia_ = 0;
};

extern platform::ui::GlobalForm<TF_VerificaPeso> F_VerificaPeso;
extern platform::ui::GlobalForm<TF_Verifica_Senha> F_Verifica_Senha;
extern platform::ui::GlobalForm<TF_PesagemJustificativaDivergenciaCarregamento> F_PesagemJustificativaDivergenciaCarregamento;

}  // namespace billing
