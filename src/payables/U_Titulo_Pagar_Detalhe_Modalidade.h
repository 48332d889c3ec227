#pragma once
// The payment-modality screen of a payable title: one payment line (paying bank, form of
// payment, favoured party and account, slip, tax or PIX data) edited on the tab of its paying
// bank. The title detail creates it once and opens it through the record protocol on its
// Q_Titulo_Modalidade; every data control is bound to that dataset's source (the title's own
// columns to the list's). What the screen keeps between openings: leiaute_pagfor, NovoCodBanco,
// V_ModalidadePagamento and the states its opening gave the controls.
#include <QSet>
#include <QPointer>

class QBoxLayout;

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_CodigoBarras.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Formas.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Leiaute.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"
#include "platform/db/DataSet.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Modalidade : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Modalidade(Form* owner, TF_Titulo_Pagar_Detalhe* detalhe);

    platform::ui::SpeedButton *B_AtualizaCadForn, *B_Leitor;
    platform::ui::Panel* Panel_Banco;
    platform::ui::DBEdit* DBEdit2;
    platform::ui::SpeedButton *SpeedButton6, *SpeedButton7;
    platform::ui::DBText* DBText_BancoModalidade;
    platform::ui::PageControl* PageControl1;
    platform::db::Query *Q_ModalidadePagFor, *Q_FinalidadeDocPagto, *Q_CompTipoServicoPagto, *Q_FinalidadeTedPagto, *Q_Grid;
    platform::ui::DataSource *DS_ModalidadePagFor, *DS_FinalidadeDocPagto, *DS_CompTipoServicoPagto, *DS_FinalidadeTedPagto,
        *DS_Grid;

    // PAGFOR layout of the paying bank as last seen ("CNAB 240" sends 237 to its newer tab).
    QString leiaute_pagfor;
    // The supplier's bank as last seen; the slip-bank edits compare a typed bank with it.
    long long NovoCodBanco = 0;
    // The modality code last handled by the Banrisul, Safra, Sofisa and Sicoob rules.
    QString V_ModalidadePagamento;

    // A component of the screen by name (tabs, pages, data controls, groups, buttons).
    template <class T>
    T* Componente(const QString& nome) const {
        // Once the screen is created its components are all there, so a name not found is not
        // searched again (the rule tables' names go through Exigido, which refuses one).
        const QString chave = QLatin1String(T::staticMetaObject.className()) + QLatin1Char('/') + nome;
        if (montada_ && ausentes_.contains(chave)) return nullptr;
        T* c = Find<T>(nome);
        if (!c && montada_) ausentes_.insert(chave);
        return c;
    }
    // A control a rule table names. A name the screen does not have is a fault of the table, not
    // a rule switched off: std::logic_error.
    template <class T>
    T* Exigido(const QString& nome) const {
        T* c = Componente<T>(nome);
        if (!c)
            throw std::logic_error("Modalidade de Pagamento: a tabela de regras nomeia o controle \"" + nome.toStdString() +
                                   "\", que a tela não tem");
        return c;
    }
    platform::ui::TabSheet* AbaDoBanco(const QString& nome) const;
    // The bank tabs, in page order.
    const std::vector<platform::ui::TabSheet*>& AbasBanco() const { return abasBanco_; }

    void FormShow(QObject* sender) override;
    // Shows the tab of the record's paying bank (none for a bank without one) and lays it out.
    void MostraTabBanco();
    void PageControl1Change(QObject* sender);
    // Reopens the paying bank's four lookup lists.
    void AbreListasBanco();

    // Query texts other handlers open: the GPS payment codes (their rows come with the Unibanco
    // searches), the Citibank branches ("Código", "Filial") and the one-row slip-field template.
    QString SQL_TipoDocUnb, SQL_FilialCitiBank, SQL_Boleto;

    void FormCreate(QObject* sender) override;
    // The PIX key check of a PIX transfer, then either the return-of-goods save (post, apply the
    // detail's lines, close; on a failure the line goes back to edit) or the protocol's save.
    void B_GravaClick(QObject* sender) override;
    // Banrisul's clearing and PIX refusals, then the post, apply and commit in one transaction.
    void Grava() override;

    // Lays the paying bank's tab out for the form of payment: the page, the favoured party's and
    // the tax panels, the period caption and the entries the form allows; a new line then gets
    // its favoured party, payer and drawer.
    void AjustaLayoutModalidade();
    // The Banco do Brasil form chosen in its list: the code and what it clears and defaults.
    void AplicaFormaLancamentoBB();
    // A form chosen in a bank's fixed list: its code, defaults and clears, then the layout.
    void dbFormaLancamentoChange(QObject* sender);
    void dbFormaLancamentoRealChange(QObject* sender);
    void dbFormaLancamentoUnbChange(QObject* sender);
    void dbFormaLancamentoCtbChange(QObject* sender);
    void dbFormaLancamentoItauChange(QObject* sender);
    void dbFormaLancamentoSantanderChange(QObject* sender);
    void DBCBFormaLancamentoBradescoChange(QObject* sender);
    // The rules of the list `seletor` over the form it shows, then the layout.
    void AplicaFormaLancamento(const char* seletor);

    // The paying bank's exit: the supplier's account bank, the bank's name and payment-file
    // layout; a bank without electronic payment files is refused, all tabs hidden.
    void DBEdit2Exit(QObject* sender);
    // A bank search button: the chosen bank is written and its field's exit runs.
    void PesquisaBancoClick(QObject* sender);
    // The exit of a favoured-account bank field and of a slip-bank field, by the field.
    void BancoContaExit(QObject* sender);
    void BancoBoletoExit(QObject* sender);
    void DBEdit19Exit(QObject* sender);
    void dbeFilialCitiBankExit(QObject* sender);
    void psqFilialCitiBankClick(QObject* sender);
    // The bank registry, modally.
    void CadastraBancosClick(QObject* sender);
    // The bank's default bar-code type; 0 when it has none.
    long long RetornaTipoCodBarPadrao(long long banco);

    // The rules the screen's other handlers bring: the Bradesco PAGFOR and HSBC opening rules,
    // the per-bank rule pairs of the banks whose forms come from the database, the bar-code
    // reader and the PIX key check. They do nothing here.
    virtual void AplicaAberturaBradescoPagfor();
    virtual void AplicaAberturaHSBC();
    virtual void ConfiguraAbasBanrisul();
    virtual void AjustaCamposBanrisul();
    virtual void ConfiguraAbasSafra();
    virtual void AjustaCamposSafra();
    virtual void ConfiguraAbasSofisa();
    virtual void AjustaCamposSofisa();
    virtual void ConfiguraAbasSicoob();
    virtual void AjustaCamposSicoob();
    // A form chosen in a list that comes from the database: its text, then the layout.
    void cmbBanrisulModalidadeChange(QObject* sender);
    void cmbSafraModalidadeChange(QObject* sender);
    void cmbSofisaModalidadeChange(QObject* sender);
    void DBLkC_ModalidadeSicoobChange(QObject* sender);
    // Banrisul's clearing: PIX only with the PIX transfer form (also the Safra group's click).
    void rgpBanrisulCamaraCompensacaoClick(QObject* sender);
    // Banrisul's key kind: an account is typed only for "Dados Bancários".
    void ckb_Banrisul_tipo_chave_pixClick(QObject* sender);
    // ---- the serial bar-code reader ----
    platform::serial::ComPort* ComPortLeitor;
    platform::serial::ComDataPacket* ComDataPacketLeitor;
    platform::db::Query* Q_ParametroPerifericos;
    // (Re)opens the reader's port with the station's parameters of the session's company; no
    // parameters leave it closed; a failure is shown and the screen goes on.
    virtual void ConfiguraLeitor();
    // The port's own settings dialog, the port closed around it; nothing is stored.
    void B_LeitorClick(QObject* sender);
    // A code read goes, trimmed, into the bar-code edit of the line's paying bank and form.
    void ComDataPacketLeitorPacket(QObject* sender, const QString& str);
    // The lights' changes, each on its label.
    void ComLed1Change(QObject* sender, bool lit);
    void ComLed2Change(QObject* sender, bool lit);
    void ComLed3Change(QObject* sender, bool lit);
    void ComLed4Change(QObject* sender, bool lit);
    void ComLed5Change(QObject* sender, bool lit);
    void ComLed6Change(QObject* sender, bool lit);
    void ComLed7Change(QObject* sender, bool lit);
    void ComLed8Change(QObject* sender, bool lit);
    void ComLedSicoobChange(QObject* sender, bool lit);
    void ComLedCtoSicoobChange(QObject* sender, bool lit);

    // ---- the supplier's registry row ----
    // After the clerk's yes, the line's PIX key (PIX forms of Itaú, Bradesco, Banrisul and
    // Sofisa) or account goes to the title's supplier; refused without the right to change suppliers.
    void B_AtualizaCadFornClick(QObject* sender);
    // The line's bank, branch and account into the supplier's row, each changed column logged in
    // the same statement; a statement error is shown and ends here, success says so. A line with
    // no account at all is refused (silent abort after its message): it would erase the supplier's.
    void AtualizaCadFornecedor();
    // Whether the session's user may change the supplier registry.
    bool PermiteAlterarFornecedor();
    // The PIX key check of the save and of the supplier update: the key on whatever page it was typed.
    virtual void DBM_chave_pixExit(QObject* sender);
    // The four PIX pages: the kind sets the key's length (Itaú also empties it); the key takes
    // digits only for a phone or CPF/CNPJ, a phone starting "+55"; a bad e-mail or CPF/CNPJ key
    // keeps the focus, any key is upper-cased when left.
    void TipoChavePixChange(QObject* sender);
    void ChavePixKeyPress(QObject* sender, QChar& key);
    void ChavePixExit(QObject* sender);

    // ---- the older Bradesco (PAGFOR) and HSBC forms and the screen's small handlers ----
    // A form chosen in the older Bradesco or the HSBC list: by the item's position, the code,
    // the one inner page, which account fields take typing, and the form's defaults.
    void DBComboBox1Change(QObject* sender);
    void DBComboBox2Change(QObject* sender);
    // A favoured party named is a company's or a person's alike: "F".
    void FavorecidoExit(QObject* sender);
    void DBEdit4Exit(QObject* sender);
    // HSBC: an empty service type becomes supplier payment (20).
    void DBEdit5Exit(QObject* sender);
    // The older Bradesco DOC page, in its tab order, and the DDA page's document kind.
    void AdrockDBDateTimeEdit4Exit(QObject* sender);
    void AdrockRadioGroup2Click(QObject* sender);
    void AdrockRadioGroup2Exit(QObject* sender);
    void AdrockRadioGroup3Exit(QObject* sender);
    void cxDBRadioGroup10Exit(QObject* sender);
    // "Pagamento de FGTS" ticked or cleared on a line being entered: a new line's contributor, the layout.
    void PagamentoFgtsChange(QObject* sender);
    // The bill pages' clear buttons: the bar code, or the four blocks of the typed line.
    void LimpaCodBarraCtaTriClick(QObject* sender);
    void LimpaLinhaCtaTriClick(QObject* sender);
    // HSBC's INSS payment code: its search, and its description and identifier when left.
    void SpeedButton9Click(QObject* sender);
    void DBEdit11Exit(QObject* sender);
    // Unibanco's GPS codes: the code, or the kind of document it takes.
    void psqCodPagGPSUnbClick(QObject* sender);
    void psqTipoDocUnbClick(QObject* sender);

    // ---- slip codes, the slip-field grid and bill codes ----
    // Cuts the paying bank's slip code into the record's columns at the positions configured for
    // the record's bar-code type and the layout chosen, then rebuilds the grid (also after a
    // refusal or a failure, which it raises).
    void SetarCodBarraBoleto();
    // Leaving a slip code edit: the checks of the modality's codes, Santander's bar code, and
    // under "Linha Digitável" the split. Enter splits.
    void CodBarExit(QObject* sender);
    void CodBarKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void ApagaCodBarClick(QObject* sender);
    void rg_Linha_BarraClick(QObject* sender);
    // Rebuilds the slip-field grid for the record's bar-code type and the paying bank's layout.
    void CarregaCamposBoleto();
    // Grid values the user changed go to the record: the current row, or every row.
    void SetaValorCampoBoleto(bool todosCampos);
    // Before the line is posted: the code typed on the paying bank's slip page, the PIX key and
    // the stored slip, bill and tax codes checked as on leaving their fields; a refusal shows its
    // message with the field focused and stops the post (silent abort).
    void ConfereDadosPagamento();
    // A refusal of the line shown with the field of its column focused (on the page that shows
    // it), ending the post with a silent abort; nothing when the message is empty.
    void RecusaNaColuna(const modalidade::RecusaPagamento& r);
    // The exit of a bar-code type edit: the supplier's bank first, the type's description, the grid.
    void TipoCodBarExit(QWidget* tipo);
    void PesquisaTipoCodBarClick(QObject* sender);
    void CodigoPagamentoInssExit(QObject* sender);
    void PesquisaCodigoPagamentoInssClick(QObject* sender);
    // A bill or tax code read; a bad code is refused (message, the focus on `foco`, silent abort).
    modalidade::TCodBarFEBRABAN LeCodBarFEBRABAN(const QString& codigo, QWidget* foco = nullptr);
    bool VencimentoNoCodBarra(const QString& codigo);
    // "B": the bill page reads its bar code, else its four blocks; the due date is read-only when
    // the code carries one, the amount always.
    void ConfiguraLayoutCtaTriComCodigoBarra(const QString& tipo);
    void CodBarraCtaTriExit(QObject* sender);
    void LinhaDigitavelCtaTriExit(QObject* sender);
    void LimpaLinhaDigitavelClick(QObject* sender);
    platform::db::UpdateSql Upd_Grid;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool montada_ = false;
    mutable QSet<QString> ausentes_;
    void montaAba(const modalidade::AbaBanco& aba);
    struct Montagem;
    void montaControles(QWidget* pai, Montagem& m, const std::vector<const modalidade::Controle*>& controles, bool agrupa);
    QWidget* criaControle(QWidget* pai, Montagem& m, const modalidade::Controle& c);
    void ligaCamposBanco();
    void ligaCodigosBarras();
    void ligaFormas();
    void ligaListas();
    void ligaPix();
    void ligaPagforHsbc();
    void ligaLeitor();
    void rotuloLeitor(const char* rotulo, bool lit);
    // Runs an update of the supplier's row with its log; false (and the error shown) when it failed.
    bool executaAtualizacaoFornecedor(const char* sql, const platform::db::Params& valores);
    void aplicaPagfor(int item, bool abertura);
    void aplicaHsbc(int item, bool abertura);
    QVariant pesquisaGps(QWidget* foco, int resultado);
    // The INSS parameter of the line's payment code; false when there is no code to read (empty,
    // 0) or the read failed, leaving `id` and `descricao` null when no parameter has the code.
    bool leParametroInss(QVariant& id, QVariant& descricao);
    bool ajustandoFgts_ = false;
    int tipoChavePix(const QObject* o) const;
    void configuraAbasLista(int banco);
    void ajustaCamposLista(int banco);
    void listaModalidadeChange(const char* seletor);
    void aplicaEscritas(const modalidade::Escritas& escritas);
    void aplicaPix(const modalidade::RegrasFormas& regras, const modalidade::AbaBanco& aba, modalidade::Pix pix);
    // Santander: the supplier's bank again, with its name, after a form that forced Santander's.
    void recuperaBancoFornecedor();
    void verificaContaSantander();
    // A slip page's clear button (on the code's line), type lookup and label; the slip-field grid.
    QWidget* montaBoleto(QWidget* pagina, QBoxLayout* linha, const modalidade::Pagina& p);
    void montaContas(QWidget* dados, const modalidade::Pagina& p);
    void copiaLinhaGrade();
    // A refusal whose focus goes to another control: shows `mensagem`; true when the exit of
    // `saindo` is to end there (the focus moves on to `foco`); otherwise the action stops silently.
    bool recusaComFoco(QWidget* saindo, QWidget* foco, const std::function<void()>& mensagem);
    // What each grid row showed when the grid was built: a row left as shown is not copied back.
    std::vector<QString> mostradoGrade_;
    // The slip and bill pages' controls by name, found once: a scan runs through many of them.
    template <class T>
    T* pega(const char* nome) {
        auto it = pegos_.find(nome);
        if (it == pegos_.end()) it = pegos_.emplace(nome, findChild<QWidget*>(QString::fromUtf8(nome))).first;
        return qobject_cast<T*>(it->second);
    }
    std::map<const char*, QWidget*> pegos_;
    bool percorrendoGrade_ = false;
    void ajustaBanco(const modalidade::LeiauteBanco& b, const QString& codigo);
    void defaultsNovoRegistro();
    void escreve(const char* coluna, const QVariant& valor);
    void descreveFormaNova(const modalidade::AbaBanco& aba);
    bool inserindo() const;
    bool editando() const;
    QWidget* controle(const QString& nome) const;
    void grupoLayoutClick(platform::ui::RadioGroup* grupo, platform::ui::Label* rotulo);
    void aplicaFavorecido();
    bool abaMostrada(const modalidade::AbaBanco& aba) const;
    platform::db::Field* campo(const char* nome) const;

    TF_Titulo_Pagar_Detalhe* detalhe_;
    std::vector<platform::ui::TabSheet*> abasBanco_;
    std::vector<platform::ui::CustomEdit*> editsBarra_;
    std::vector<platform::ui::RadioGroup*> gruposLayout_;
    std::vector<platform::ui::SpeedButton*> pesquisasBanco_;
    std::vector<QWidget*> regularAoMostrar_;
};

extern platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

}  // namespace payables
