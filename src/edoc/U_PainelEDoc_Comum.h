#pragma once
// The core both e-document panels share, whatever their transport: the progress log and its
// dialog, the communication-failure text, the certificate texts, the contingency motives, the
// grids of the lists, the ticks and the selection of the ticked notes, and the billing-date
// control.
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

#include "edoc/U_PainelEDoc_Base.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

class QBoxLayout;

namespace edoc {

// Appends the text as one line of the memo, in the colour (bold unless black), and scrolls to
// it. `revisao` remembers the memo as the last line left it, so an empty last line still counts
// as text and the next one goes under it.
void escreveLinhaProgresso(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor);
// exibirLog of both panels: the line as above, then, for a company of country 5860, every
// non-empty text also in a warning dialog; the message loop runs (at most every 50 ms) so the
// memo repaints during long runs.
void exibirLinhaLog(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor);
// The failure panel's text: up to 99 characters in bold size 12, centred under two empty lines;
// a longer one in size 8, left-aligned.
void escreveFalhaComunicacao(platform::ui::Memo& memo, const QString& texto);
// "Atenção! " + the 43 characters from "CERTIFICADO VENCIDO EM" (any case) of an answer; empty
// when the answer tells of no expired certificate.
QString textoCertificadoVencido(const QString& resposta);
// The motives of a text separated by ";", each trimmed, blanks left out.
QStringList motivosContingencia(const QString& lista);
// The CT-e mode of the server's "cte/modo?getconfig" answer: in contingency when it names
// MODOOPERACAO=FSDA (any case), and then the environment the answer gives ('2': homologation).
struct ModoCTeServidor {
    bool contingencia = false;
    bool homologacao = false;
};
ModoCTeServidor lerModoCTe(const QString& resposta);
// The certificate's warning for the days left before it expires; empty from `limite` days on.
QString avisoVencimentoCertificado(long long dias, long long limite);
// The certificate's expiry date `validade` beside its label, `dias` before it; from `limite`
// days on, the warning in the certificate's line and the date in red.
void mostraVencimentoCertificado(platform::ui::Label& info, platform::ui::Label& data, const QString& validade, long long dias,
                                 long long limite);
// Both certificate labels emptied before another document's certificate is looked at, so one
// without a date shows none instead of the last one's.
void limpaVencimentoCertificado(platform::ui::Label& info, platform::ui::Label& data);
// Only the printing panel shows (a company that issues no NF-e): the action and certificate
// panels hidden, the window shorter by the action panel, the form-only cancellation off.
void mostraSoImpressao(QWidget& janela, QWidget& acoes, QWidget& certificado, QWidget& impressao, QWidget& cancelaFormulario);

// A list reopened with one parameter (the lists are made with velmo::CriaConsulta).
void reabrirLista(platform::db::Query& lista, const char* parametro, const QVariant& valor);
// A cattle-purchase order's notes on the panel: the order tab alone shown and active, the
// spreadsheet and receipt buttons hidden, the note-id column hidden, its list read for the order
// and the selection bar shown. False, after its warning, when the order has no note to manage.
struct AbaOrdemCompra {
    platform::ui::PageControl& abas;
    std::vector<platform::ui::TabSheet*> outras;
    platform::ui::TabSheet& aba;
    platform::ui::Grid& grade;
    platform::db::Query& lista;
    std::vector<QWidget*> ocultos;
};
bool abrirAbaOrdemCompra(TPainelEDoc& painel, const AbaOrdemCompra& a, long long id_ordem_compra);
// One entry of a panel: its flags false from here and again however the entry ends.
class FlagsEntrada {
public:
    explicit FlagsEntrada(TPainelEDoc& painel) : p_(painel) { limpa(); }
    ~FlagsEntrada() { limpa(); }
    FlagsEntrada(const FlagsEntrada&) = delete;
    FlagsEntrada& operator=(const FlagsEntrada&) = delete;

private:
    void limpa() { p_.V_ValidaSigSifApuracaoFechamentoAbate = p_.V_ExistGuiaRecolhimento = false; }
    TPainelEDoc& p_;
};
// The cattle order has ICMS payment guides and its company asks for them (V_ExistGuiaRecolhimento,
// which keeps its settlement notes from being cancelled).
bool possuiGuiaRecolhimento(long long id_ordem_compra, long long codigoEmpresa);

// The grids of the panels' lists, each filling its tab: the notes of loads ("DBTVRomaneio",
// with the tick column and the hidden note id "DBTVRomaneioID"), one note ("DBGridNFe"), a cattle
// order's notes ("DBTVOrdemCompra", its id column "DBTVOrdemCompraIdNotaFiscal") and a supplier's
// imported document ("DBGridDFe").
platform::ui::Grid* gradeRomaneio(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);
platform::ui::Grid* gradeNFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);
platform::ui::Grid* gradeOrdemCompra(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);
platform::ui::Grid* gradeDFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);

// Ticks a list's rows in the grid's order: each grid row's key is found in the list (reopened
// first when asked) and its SEL set to what `marca` gives for the current value and the row.
void marcaLinhasLista(platform::db::Query& lista, platform::ui::Grid& grid, const QString& campoChave, bool reabrir,
                      const std::function<QVariant(const QVariant& atual, int linha)>& marca);

// The panel's selection bar under the lists ("Panel4": select all, none, invert and the hidden
// spreadsheet export) and its progress box ("GroupBoxProgresso" with its read-only memo
// "RichProgresso"), children of `dono`, added to the layout under the tabs.
void montaSelecaoEProgresso(TPainelEDoc& painel, QWidget* dono, QBoxLayout& layout);
// The cancellation strip ("GroupCancelamento" with "lblCancelamento") under the NF-e list,
// hidden until a cancelled note is shown.
void montaGrupoCancelamento(TPainelEDoc& painel);
// The communication-failure panel in place of the working area (or hidden again): its text
// always; the buttons (habilitar, manter as listas), the progress box and the mode box only when
// the panel changes, so that an action under way keeps its buttons off.
struct AreaFalha {
    platform::ui::Memo* memo;
    QWidget *painel, *progresso, *modo;
};
void exibirFalhaComunicacao(const AreaFalha& area, bool visivel, const QString& texto, const std::function<void(bool, bool)>& botoes);

// The tick buttons ("Selecionar Todos", "Desmarcar Todos", "Inverter Seleção").
enum class Marcacao { Todos, Nenhum, Inverter };
// One list's ticks by the button: all and none reopen the list first, invert does not; rows are
// found by `campoChave` in the grid's order. `limite50`: the load tab's question before ticking
// more than 50 rows, and its grid not repainted while it ticks.
void marcarLista(platform::db::Query& lista, platform::ui::Grid& grid, const QString& campoChave, Marcacao acao, bool limite50);
// A panel's tick table: the tab and what its buttons do there. The buttons act on the tab the
// panel shows; a tab of the table whose list is not built acts on nothing.
struct AbaMarcavel {
    platform::ui::TabSheet* aba;
    std::function<void(Marcacao)> marcar;
};
void marcarAbaExibida(const platform::ui::PageControl& abas, const std::vector<AbaMarcavel>& tabela, Marcacao acao);
// A list read again after an action on its ticked rows (the selection): the rows of the
// selection stay ticked and every other row comes unticked, whatever the list ticks when it
// opens, so that the next action acts only on what the clerk ticked. Rows are matched by the
// integer `campoChave` of both; the list ends on its first row.
void reabrirComSelecao(platform::db::DataSet& lista, platform::db::DataSet& selecao, const QString& campoChave);
// The ids of the ticked rows of a grid (SEL "1"), in the grid's order; `reentregas` counts the
// ticked redelivery rows (REENTREGA "Sim") when given.
QList<long long> notasMarcadas(platform::ui::Grid& grid, int* reentregas = nullptr);
// selecionarNFe of both panels, by the tab the panel names: the NF-e tab's current note, the ticked notes
// of the order tab or of the load tab (its ticked re-deliveries counted), on the service-note tab
// the notes the panel's rule gives (it files their titles under key 10). Keys 1 and 10 are
// emptied first; the notes go under key 1 and `selecionadas` is read again.
struct AbasSelecaoNFe {
    platform::ui::TabSheet* ativa;
    platform::ui::TabSheet *nfe, *ordem, *romaneio, *nfse;
    platform::db::Query* listaNFe;
    platform::ui::Grid *gradeOrdem, *gradeRomaneio;
    int* reentregas;
    std::function<QList<long long>()> notasNFSe;
    platform::db::Query* selecionadas;
};
platform::db::Query* selecionarNotasAba(const AbasSelecaoNFe& a);

// The NF-e cancellation of both panels, on the tab the panel shows: the ticked notes (none: nothing
// happens), the panel's check of them (it aborts after its warning), the question, then the
// panel's dialog and run, answering whether the clerk confirmed. A failure of the run ticks the
// selection again and goes to the log in red; a run on the NF-e tab that cancelled its note shows
// the cancellation strip with the note's protocol.
struct CancelamentoNFe {
    std::function<platform::db::Query*()> selecionar;
    std::function<void(platform::db::Query&)> verificar;
    std::function<bool(platform::db::Query&)> cancelar;
    std::function<void(platform::db::Query&)> remarcar;
    // The question before the run (the printing panel asks about "Nota(s)").
    QString pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?");
};
// True when the run cancelled the note of the NF-e tab and its strip is shown.
bool cancelarNFeSelecionadas(TPainelEDoc& painel, const CancelamentoNFe& passos);
// The note the NF-e tab shows in the selection (0 on another tab); and the tab's cancellation
// strip for it, shown with its protocol only when the note is cancelled (true then).
long long notaDaAbaNFe(TPainelEDoc& painel, platform::db::Query* selecao);
bool mostraFaixaCancelamento(TPainelEDoc& painel, long long nota);

// The identifier of the purchase-note screen, which opens a supplier's imported note.
inline constexpr char kIdentificadorNotaEntrada[] = "Ex_F_Nota_Entrada_Novo";
// The active list: the first of `listas` (in the panels' order: note, loads, order, CT-e, trips,
// NFS-e, MDF-e) with a row, else the supplier note when the purchase-note screen opened the panel
// on one; null when none.
platform::db::DataSet* listaAtiva(std::initializer_list<platform::db::DataSet*> listas, platform::db::DataSet* notasDestinadas,
                                  const QString& identificador);
// Import mode: the purchase-note screen opened the panel on a supplier note imported from the
// authority (the current row's IMPORTADA is 1).
bool notaImportada(platform::db::DataSet* notasDestinadas, const QString& identificador);
// The after-open formats of the lists: the note's and the order's total; the load list's total and
// gross weight, answering the load the list stands on (0 when empty).
void formatarListaNotas(platform::db::DataSet& lista);
long long formatarListaRomaneio(platform::db::DataSet& lista);

// The billing-date control of both panels: returns when a note leaving on `dataSaida` may be sent
// on the controlled billing date of the company, else an error dialog and a silent abort. Both
// dates as dd/mm/yyyy; a text that is no date (a note without exit date) is refused with its own
// message.
void validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, long long codigoEmpresa);
// The same check without a dialog: the refusal's text, empty when the note may be sent.
QString recusaDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, long long codigoEmpresa);
// With the control on (parametro 1), whether a note of normal emission under key 1 is refused by
// the controlled billing date.
bool selecaoForaDataFaturamento(int parametro, const QString& dataFaturamento, long long codigoEmpresa);
// The same control on the notes an action takes from the NF-e or the order tab, when the panel
// shows one of them (the load list's rows are checked one by one, each refusal with its reason):
// the tab's notes are selected under key 1 and true is answered when one of them is refused.
bool notasDaAbaForaDataFaturamento(const TPainelEDoc& painel, const platform::ui::TabSheet* ordem, int parametro,
                                   const QString& dataFaturamento, long long codigoEmpresa, const std::function<void()>& selecionarNotas);
// With the control on (parametro 1), every row of the load list in normal emission checked
// against the billing date; the list keeps its row.
void aplicarDataFaturamentoControlada(platform::db::Query& romaneio, int parametro, const QString& dataFaturamento,
                                      long long codigoEmpresa);

// The emission form of a note and its contingency motive (the database clears the motive and its
// time in the normal form), committed with the caller's work; a failure is told as the form's.
void gravarFormaEmissaoNota(long long idNota, int formaEmissao, const QString& justificativa);

// A mode list's items drawn by a panel's handler at a fixed height; the delegate carries its name.
class DesenhoItemLista : public QStyledItemDelegate {
public:
    using Desenho = std::function<void(QPainter& canvas, int indice, const QRect& rect, bool selecionado)>;
    DesenhoItemLista(const QString& nome, Desenho desenho, QObject* dono);
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    Desenho desenho_;
};
// One item of a panel's drawn mode list: the selected one white on the highlight, the others black
// on the list's background; a greyed item (the FS-DA a company may not use) grey, on white when
// selected; the text from the rectangle's top-left corner.
void desenhaItemModo(QPainter& canvas, const platform::ui::ComboBox& combo, int indice, const QRect& rect, bool selecionado, bool cinza);
// Gives the combo the drawn items (desenhar) or its plain ones, once per change.
void estiloDesenhado(platform::ui::ComboBox& combo, bool desenhar, const QString& nome, const DesenhoItemLista::Desenho& desenho);

// The commitment term: the company's template (ID_DOCUMENTO_TERMO_COMPROMISSO of the sales
// parameters, opened for `empresa` when closed) printed without its screen for the distinct loads
// of the notes `selecionarNotas` files under key 1, one per line of SEQUENCIAL_ROMANEIO. No
// template: the warning and a silent abort; no load: nothing printed.
void imprimirTermoCompromisso(platform::db::Query& parametrosVendas, long long empresa, const std::function<void()>& selecionarNotas);

}  // namespace edoc
