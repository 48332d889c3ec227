#pragma once
// "Título a Receber Detalhe - Boleto Complementar": turns the list's current title into a
// complementary ("C", it has settlements) or substitute ("S") title carrying a new slip. The
// database package creates the new title as the destination of a conversion of the source; the
// dialog proposes its number (the first free one), account, collection species, bank, bank
// account, due date and value basis, records the generation, undoes it while the new title has
// no slip, shows the new title and prints its slip.
#include <QVariant>

#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

namespace receivables {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public velmo::TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(Form* owner = nullptr);

    // The source title and the detail screen that opened the dialog (none: its defaults).
    qint64 SequencialTitulo = 0;
    TF_Titulo_Receber_Novo_Detalhe* Detalhe = nullptr;
    RotasBoletoTitulo Rotas = RotasBoletoTitulo::Padrao();

    QString v_origem_processo = QStringLiteral("C");
    QString v_numero_titulo;
    qint64 v_sequencial_conta_corrente = 0;
    qint64 NewCodBanco = 0, OldCodBanco = 0;
    QString FSQLPlugBoleto;

    platform::ui::Label *lblCliente, *lblContaContabil, *lblEspecieCobranca, *lblBanco, *lblContaCorrente, *lblValor;
    platform::ui::Edit *edtTitulo, *edtContaContabil, *edtEspecieCobranca, *edtBanco, *edtContaCorrente;
    platform::ui::SpeedButton *btnContaContabil, *btnEspecieCobranca, *btnBanco, *btnContaCorrente, *B_Gravar;
    platform::ui::DateEdit* edtDataVencimento;
    platform::ui::RadioGroup* cxRadioGroupValor;
    platform::db::Query *Q_Origem, *Q_TituloReceberGerado, *Q_ParametrosPlugBoleto, *Q_Obs_Banco, *Q_SolicitaPlugBoleto;

    // The caller's intent: the source title and the process origin.
    void Abre(qint64 titulo, const QString& origem);

    void FormShow(QObject* sender) override;
    void B_GravarClick(QObject* sender);
    void b_imprimeClick(QObject* sender);
    void b_detalheClick(QObject* sender);
    void cxRadioGroupValorClick(QObject* sender);
    void FormClose();

    void edtContaContabilExit();
    void edtEspecieCobrancaExit();
    void edtBancoEnter();
    void edtBancoExit();
    void edtContaCorrenteEnter();
    void edtContaCorrenteExit();
    void btnContaContabilClick();
    void btnEspecieCobrancaClick();
    void btnBancoClick();
    void btnContaCorrenteClick();
    QVariant pesquisaContaCorrente(int colunaRetorno);
    QString TipoParametrizacao(qint64 ATituloReceber);

    // The proposal from the source's number: the first number of the next instalment that no
    // title of the same company, customer and species carries.
    QString NumeroProposto();

private:
    QVariant origem(const char* campo) const;
    int planoContasUnificado() const;
    int utilizaEmpresaLocal() const;
    void abreGerados();
    void estadoGerado(bool gerado);
    void mostraValor();
};

// The read-only view of a generated title ("Detalhes Título Receber").
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(Form* owner = nullptr);
    // Shows the current row of the generated titles.
    void Mostra(platform::db::DataSet& titulo);
    std::vector<std::pair<QString, platform::ui::Edit*>> Campos;
};

extern platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;
extern platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza;

inline constexpr char kTituloReceberBoleto[] = "TF_Titulo_Receber_Novo_Detalhe_Boleto";
inline constexpr char kTituloReceberBoletoComplementar[] = "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar";

// The slip of one title in the print dialog: its value fixed to the face value
// (`valorOriginal`), its fields open (`habilita`), for the list's run (`pelaLista`).
struct ImprimeBoletoTitulo {
    qint64 titulo = 0;
    bool valorOriginal = false;
    bool habilita = true;
    bool pelaLista = false;
    TF_Titulo_Receber_Novo* lista = nullptr;
    TF_Titulo_Receber_Novo_Detalhe* detalhe = nullptr;
};
// The complementary ("C") or substitute ("S") title of a source title.
struct GeraTituloComplementar {
    qint64 titulo = 0;
    QString origem;
    TF_Titulo_Receber_Novo_Detalhe* detalhe = nullptr;
};

// The list's "&Boleto" run over the ticked titles.
void GeraBoletosTitulosMarcados(TF_Titulo_Receber_Novo& lista);

// Registers the slip print dialog and the complementary-title dialog under their names.
void RegistraBoletoTitulo();

}  // namespace receivables
