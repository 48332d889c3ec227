/*
 * Gathers the steps that the e-document panels share: the progress log, common widgets and grids,
 * marking of rows, note selection, cancellation, certificate notices, billing-date checks and the
 * drawing of combo items. Marks live in the SEL field of the lists: the marking functions write it
 * through the dataset, notasMarcadas reads it back from the grid, and selecionarNotasAba puts the
 * note ids under key 1 and reopens the selection query. Cancellation and the date check of a tab
 * both start by having the caller select the notes. The functions keep no state of their own and
 * work on the panel, queries and widgets handed in.
 */
#include "edoc/U_PainelEDoc_Comum.h"

#include <QHBoxLayout>
#include <QSet>
#include <QPainter>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QTextDocument>
#include <QTextOption>

#include "edoc/U_PainelEDoc_Comum_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LinhaLog.h"
#include "platform/ui/Pergunta.h"

namespace edoc {

// TColor carries red in its lowest byte and blue in the third, so 0x0000FF becomes QColor(255, 0,
// 0). The last argument is true for every colour but clBlack.
void escreveLinhaProgresso(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor) {
    platform::ui::AcrescentaLinhaLog(memo, revisao, texto, QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF), cor != clBlack);
}

void exibirLinhaLog(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor) {
    escreveLinhaProgresso(memo, revisao, texto, cor);
    // The extra warning box depends on the configured country and on a text that is not empty, not
    // on the colour: for that country a plain progress line opens it too.
    if (!texto.isEmpty() && velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
        platform::ui::MessageDlg(
            QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.") + u'\n' + texto,
            platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
    // Window messages are handled here so that the log can repaint during a long run; other
    // handlers may therefore run before this call returns.
    platform::ui::Application::ProcessMessagesThrottled();
}

void escreveFalhaComunicacao(platform::ui::Memo& memo, const QString& texto) {
    QFont fonte = memo.font();
    QTextOption opcao = memo.document()->defaultTextOption();
    // The length picks the layout: 99 characters are still shown in bold 12 point, centred below
    // two line breaks, while 100 switch to plain 8 point from the left edge.
    const bool longo = texto.size() > 99;
    fonte.setPointSize(longo ? 8 : 12);
    fonte.setBold(!longo);
    opcao.setAlignment(longo ? Qt::AlignLeft : Qt::AlignHCenter);
    memo.setFont(fonte);
    memo.document()->setDefaultTextOption(opcao);
    memo.SetText(longo ? texto : QStringLiteral("\n\n") + texto);
}

// The parameter is set between Close and Open, so the rows fetched belong to the new value.
void reabrirLista(platform::db::Query& lista, const char* parametro, const QVariant& valor) {
    lista.Close();
    lista.ParamByName(QString::fromLatin1(parametro)).setValue(valor);
    lista.Open();
}

bool abrirAbaOrdemCompra(TPainelEDoc& painel, const AbaOrdemCompra& a, long long id_ordem_compra) {
    // The other tabs are hidden first and the order's tab is made visible before it becomes the
    // active page.
    for (platform::ui::TabSheet* t : a.outras) t->SetTabVisible(false);
    a.aba.SetTabVisible(true);
    a.abas.SetActivePage(&a.aba);
    for (QWidget* w : a.ocultos) w->hide();
    // The column is hidden, not removed, and is found by its name, which must match the one given
    // in gradeOrdemCompra.
    a.grade.SetColumnVisible(a.grade.ColumnIndex(QStringLiteral("DBTVOrdemCompraIdNotaFiscal")), false);
    reabrirLista(a.lista, "id_ordem_compra_gado", id_ordem_compra);
    painel.Panel4->show();
    // An empty list only changes the result and shows the warning: the tab, the hidden widgets and
    // Panel4 stay as set above.
    if (!a.lista.IsEmpty()) return true;
    platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), platform::ui::MsgDlgType::mtWarning,
                             platform::ui::mbOK);
    return false;
}

bool possuiGuiaRecolhimento(long long id_ordem_compra, long long codigoEmpresa) {
    using platform::db::Sql;
    // The company's parameter must be exactly 1; otherwise the guides of the order are not even
    // counted and the answer is false.
    if (Sql(InformaGuiaRecolhimento_SQL, {{"codigo_empresa", codigoEmpresa}}).Value().toInt() != 1) return false;
    return Sql(GuiasOrdemCompra_SQL, {{"id_ordem_compra", id_ordem_compra}}).Value().toLongLong() > 0;
}

void montaGrupoCancelamento(TPainelEDoc& p) {
    using namespace platform::ui;
    p.GroupCancelamento = new GroupBox(p.TabSheetNFe, QStringLiteral("GroupCancelamento"), QStringLiteral("Cancelamento"));
    auto* h = new QHBoxLayout(p.GroupCancelamento);
    p.lblCancelamento = new Label(p.GroupCancelamento, QStringLiteral("lblCancelamento"));
    h->addWidget(p.lblCancelamento);
    p.GroupCancelamento->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The cast needs a QVBoxLayout already on the tab. gradeNaAba installs one, so the NF-e grid
    // has to be built before this group.
    static_cast<QVBoxLayout*>(p.TabSheetNFe->layout())->addWidget(p.GroupCancelamento);
    // Hidden from the start; mostraFaixaCancelamento shows it once it finds a cancelled note.
    p.GroupCancelamento->hide();
}

// With this empty table marcarAbaExibida matches no tab, and the three selection buttons below do
// nothing.
std::vector<AbaMarcavel> TPainelEDoc::abasMarcaveis() { return {}; }
void TPainelEDoc::b_SelecionarTodosClick(QObject*) { marcarAbaExibida(*pcDocumentos, abasMarcaveis(), Marcacao::Todos); }
void TPainelEDoc::b_DesmarcarTodosClick(QObject*) { marcarAbaExibida(*pcDocumentos, abasMarcaveis(), Marcacao::Nenhum); }
void TPainelEDoc::b_InverterSelecaoClick(QObject*) { marcarAbaExibida(*pcDocumentos, abasMarcaveis(), Marcacao::Inverter); }

void montaSelecaoEProgresso(TPainelEDoc& p, QWidget* dono, QBoxLayout& layout) {
    using namespace platform::ui;
    p.Panel4 = new Panel(dono, QStringLiteral("Panel4"));
    auto* hs = new QHBoxLayout(p.Panel4);
    hs->setContentsMargins(2, 2, 2, 2);
    p.b_SelecionarTodos = new SpeedButton(p.Panel4, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    p.b_DesmarcarTodos = new SpeedButton(p.Panel4, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    p.b_InverterSelecao = new SpeedButton(p.Panel4, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    p.btnExportaRomaneioExcel = new SpeedButton(p.Panel4, QStringLiteral("btnExportaRomaneioExcel"), QStringLiteral("Excel"));
    p.btnExportaRomaneioExcel->setToolTip(QStringLiteral("Exportar para Excel"));
    // The Excel button is laid out with the others but starts hidden, so it takes no room until it
    // is shown.
    p.btnExportaRomaneioExcel->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{p.b_SelecionarTodos, p.b_DesmarcarTodos, p.b_InverterSelecao, p.btnExportaRomaneioExcel})
        hs->addWidget(w);
    hs->addStretch(1);
    layout.addWidget(p.Panel4);
    p.GroupBoxProgresso = new GroupBox(dono, QStringLiteral("GroupBoxProgresso"), QStringLiteral("Progresso"));
    auto* hp = new QVBoxLayout(p.GroupBoxProgresso);
    p.RichProgresso = new Memo(p.GroupBoxProgresso, QStringLiteral("RichProgresso"));
    p.RichProgresso->setReadOnly(true);
    hp->addWidget(p.RichProgresso);
    // The stretch of 1 gives the progress box the spare height of the layout, while Panel4 is
    // added without one.
    layout.addWidget(p.GroupBoxProgresso, 1);
    // The handlers hold a reference to the panel, so the panel must live as long as its buttons
    // can be clicked.
    p.b_SelecionarTodos->OnClick = [&p](QObject* s) { p.b_SelecionarTodosClick(s); };
    p.b_DesmarcarTodos->OnClick = [&p](QObject* s) { p.b_DesmarcarTodosClick(s); };
    p.b_InverterSelecao->OnClick = [&p](QObject* s) { p.b_InverterSelecaoClick(s); };
}

void exibirFalhaComunicacao(const AreaFalha& area, bool visivel, const QString& texto, const std::function<void(bool, bool)>& botoes) {
    escreveFalhaComunicacao(*area.memo, texto);
    // The text above is refreshed on every call, but the rest runs only on a change. A hidden area
    // asked to stay hidden returns here; a hidden one asked to show goes on. isHidden tells the
    // widget's own setting, even while its window is not shown.
    if (area.painel->isHidden() == !visivel) return;
    area.painel->setVisible(visivel);
    // The callback gets two opposite flags: false, true when the failure appears and true, false
    // when it goes.
    botoes(!visivel, visivel);
    area.progresso->setVisible(!visivel);
    area.modo->setVisible(!visivel);
}

QString textoCertificadoVencido(const QString& resposta) {
    // The search runs on an upper-case copy, but the text is cut from the answer itself and keeps
    // its letter case.
    const qsizetype pos = resposta.toUpper().indexOf(QLatin1String("CERTIFICADO VENCIDO EM"));
    if (pos < 0) return {};
    // The text of the answer only: a short reason inside the authority's XML stops at its tag.
    QString texto = resposta.mid(pos, 43);
    const qsizetype tag = texto.indexOf(u'<');
    if (tag >= 0) texto.truncate(tag);
    return QStringLiteral("Atenção! ") + texto;
}

// With a limit of 30, 29 days give the countdown, 30 give no text, 0 says it expires today and -1
// that it has expired. An empty result means there is nothing to warn about.
QString avisoVencimentoCertificado(long long dias, long long limite) {
    if (dias > 0 && dias < limite) return QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(dias);
    if (dias == 0) return QStringLiteral("O Certificado Digital Vence Hoje!");
    if (dias < 0) return QStringLiteral("O Certificado Digital expirou!");
    return {};
}

void mostraVencimentoCertificado(platform::ui::Label& info, platform::ui::Label& data, const QString& validade, long long dias,
                                 long long limite) {
    data.SetCaption(validade);
    // The colour is set back to dark blue first, because the label may still be red from an
    // earlier certificate.
    platform::ui::SetFontColor(&data, QColor(0, 0, 128));
    const QString aviso = avisoVencimentoCertificado(dias, limite);
    // Without a notice the caption of `info` is left as it was; limpaVencimentoCertificado is the
    // function that empties it.
    if (aviso.isEmpty()) return;
    info.SetCaption(aviso);
    platform::ui::SetFontColor(&data, Qt::red);
}

void limpaVencimentoCertificado(platform::ui::Label& info, platform::ui::Label& data) {
    info.SetCaption(QString());
    data.SetCaption(QString());
    platform::ui::SetFontColor(&data, QColor(0, 0, 128));
}

void mostraSoImpressao(QWidget& janela, QWidget& acoes, QWidget& certificado, QWidget& impressao, QWidget& cancelaFormulario) {
    acoes.hide();
    certificado.hide();
    impressao.show();
    // A hidden widget keeps its last size, so the height can still be read after the hide: with
    // actions 60 high the window becomes 547 high.
    janela.resize(janela.width(), 607 - acoes.height());
    cancelaFormulario.setEnabled(false);
}

ModoCTeServidor lerModoCTe(const QString& resposta) {
    ModoCTeServidor m;
    // Without the FSDA marker the default mode is returned and the environment is not looked at.
    if (!resposta.toUpper().contains(QLatin1String("MODOOPERACAO=FSDA"))) return m;
    m.contingencia = true;
    QString limpa = resposta;
    // The separators become blanks, so "MODOOPERACAO=FSDA|AMBIENTE=2" reads as two words parted by
    // a space.
    limpa.replace(u'|', u' ').replace(QLatin1String("#$"), QLatin1String(" "));
    const qsizetype a = limpa.toUpper().indexOf(QLatin1String("AMBIENTE="));
    // "AMBIENTE=" is 9 characters long, so a + 9 is the character after the sign. The size check
    // covers an answer that ends right there, and only a "2" sets homologacao.
    m.homologacao = a >= 0 && a + 9 < limpa.size() && limpa.at(a + 9) == u'2';
    return m;
}

// Blank pieces are dropped and the others trimmed: "a; ;b" gives a and b, and a list without a
// semicolon gives one item.
QStringList motivosContingencia(const QString& lista) {
    QStringList itens;
    QString resto = lista;
    while (!resto.trimmed().isEmpty()) {
        const qsizetype fim = resto.indexOf(u';');
        const QString motivo = (fim < 0 ? resto : resto.left(fim)).trimmed();
        if (!motivo.isEmpty()) itens << motivo;
        // After the last piece the remainder is emptied, which ends the loop.
        resto = fim < 0 ? QString() : resto.mid(fim + 1);
    }
    return itens;
}

namespace {

// A widget takes a single layout, so this is meant to run once per tab; both layout and grid are
// created under the tab.
platform::ui::Grid* gradeNaAba(platform::ui::TabSheet* aba, const char* nome, platform::ui::DataSource* ds) {
    auto* l = new QVBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    auto* grid = new platform::ui::Grid(aba, QString::fromLatin1(nome), ds);
    l->addWidget(grid);
    return grid;
}

}  // namespace

using platform::ui::AddColumns;

// notasMarcadas reads SEL, REENTREGA and ID_NOTA_FISCAL from this grid by field name, so those
// columns matter beyond what is displayed. The id column is there but invisible.
platform::ui::Grid* gradeRomaneio(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBTVRomaneio", ds);
    AddColumns(g, {
        {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Modelo", .FieldName = "MODELO", .Width = 50},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 110},
        {.Caption = "Categoria", .FieldName = "CATEGORIA", .Width = 120},
        {.Caption = "Destinatário", .FieldName = "NOME_DESTINATARIO", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Peso Bruto", .FieldName = "PESO_BRUTO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Cobrança", .FieldName = "ESPECIE_COBRANCA", .Width = 100},
        {.Caption = "Banco", .FieldName = "BANCO", .Width = 80},
        {.Caption = "Transportadora", .FieldName = "NOME_TRANSPORTADORA", .Width = 160},
        {.Caption = "Reentrega", .FieldName = "REENTREGA", .Width = 60},
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
        {.Name = "DBTVRomaneioID", .Caption = "ID", .FieldName = "ID_NOTA_FISCAL", .Visible = false},
    });
    return g;
}

// There is no SEL column here: on the NF-e tab the selection is the current row, as
// selecionarNotasAba takes it.
platform::ui::Grid* gradeNFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBGridNFe", ds);
    AddColumns(g, {
        {.Caption = "Tipo", .FieldName = "TIPO", .Width = 60},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 110},
        {.Caption = "Destinatário", .FieldName = "NOME_DEST", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Protocolo", .FieldName = "PROTOCOLO", .Width = 180},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
    });
    return g;
}

// SEL and ID_NOTA_FISCAL serve notasMarcadas, and the name of the id column is the one
// abrirAbaOrdemCompra looks up to hide it.
platform::ui::Grid* gradeOrdemCompra(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBTVOrdemCompra", ds);
    AddColumns(g, {
        {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
        {.Caption = "Tipo", .FieldName = "TIPO", .Width = 40},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 110},
        {.Caption = "Destinatário", .FieldName = "NOME_DEST", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
        {.Name = "DBTVOrdemCompraIdNotaFiscal", .Caption = "ID", .FieldName = "ID_NOTA_FISCAL", .Width = 70},
    });
    return g;
}

// The access key has its own field name in this list, CHAVE_ACESSO_NFE, unlike the CHAVE_ACESSO of
// the other grids.
platform::ui::Grid* gradeDFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds) {
    auto* g = gradeNaAba(aba, "DBGridDFe", ds);
    AddColumns(g, {
        {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 50},
        {.Caption = "Nota", .FieldName = "NOTA_ENTRADA", .Width = 80},
        {.Caption = "Situação", .FieldName = "SITUACAO", .Width = 100},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 100},
        {.Caption = "Emitente", .FieldName = "NOME", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO_NFE", .Width = 300},
    });
    return g;
}

// Walks the rows as the grid shows them and writes SEL through the dataset. `marca` gets the
// current mark and the row's position in the grid, which may differ from the dataset's order under
// the user's sorting.
void marcaLinhasLista(platform::db::Query& ds, platform::ui::Grid& grid, const QString& campoChave, bool reabrir,
                      const std::function<QVariant(const QVariant&, int)>& marca) {
    platform::db::ControlsOff quieto(ds);
    if (reabrir) {
        ds.Close();
        ds.Open();
    }
    ds.First();
    // Groups are opened before the count, so that rows inside a closed group are marked as well.
    grid.ExpandAll(true);
    const int linhas = grid.ViewRowCount();
    for (int r = 0; r < linhas; ++r) {
        // The key links the grid row to its record; a row whose key is not found is passed over
        // instead of marking whichever record is current.
        if (!ds.Locate(campoChave, grid.ViewValue(r, campoChave))) continue;
        const QVariant novo = marca(ds.FieldByName(QStringLiteral("SEL")).Value(), r);
        ds.Edit();
        ds.FieldByName(QStringLiteral("SEL")).SetValue(novo);
        ds.Post();
    }
}

void marcarLista(platform::db::Query& lista, platform::ui::Grid& grid, const QString& campoChave, Marcacao acao, bool limite50) {
    using namespace platform::ui;
    if (limite50) grid.setUpdatesEnabled(false);
    // Painting comes back on every way out, including the early returns and an exception while
    // marking.
    rtl::ScopeExit pinta{[&] {
        if (limite50) grid.setUpdatesEnabled(true);
    }};
    if (acao == Marcacao::Inverter) {
        // Inverting does not reopen the list, because the present marks are its input; a null mark
        // counts as 0 and becomes 1.
        marcaLinhasLista(lista, grid, campoChave, false, [](const QVariant& atual, int) { return QVariant(atual.toInt() == 1 ? 0 : 1); });
        return;
    }
    // The question comes from 51 rows on. With 120 rows, a yes marks positions 0 to 49 and leaves
    // 70 off; a no falls through and marks all 120.
    if (acao == Marcacao::Todos && limite50 && grid.ViewRowCount() > 50 &&
        MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"), MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
        // All off first, then the first 50 rows of the grid's order, which survives the reopening.
        marcaLinhasLista(lista, grid, campoChave, true, [](const QVariant&, int) { return QVariant(0); });
        marcaLinhasLista(lista, grid, campoChave, false, [](const QVariant&, int linha) { return QVariant(linha < 50 ? 1 : 0); });
        return;
    }
    const int valor = acao == Marcacao::Todos ? 1 : 0;
    marcaLinhasLista(lista, grid, campoChave, true, [valor](const QVariant&, int) { return QVariant(valor); });
}

void marcarAbaExibida(const platform::ui::PageControl& abas, const std::vector<AbaMarcavel>& tabela, Marcacao acao) {
    // Only the active tab is marked. An entry with a null tab or a hidden one is skipped, and a
    // matching entry without a function ends the search with nothing done.
    const platform::ui::TabSheet* exibida = abas.ActivePage();
    for (const AbaMarcavel& a : tabela)
        if (a.aba && a.aba == exibida && a.aba->TabVisible()) {
            if (a.marcar) a.marcar(acao);
            return;
        }
}

void reabrirComSelecao(platform::db::DataSet& lista, platform::db::DataSet& selecao, const QString& campoChave) {
    QSet<long long> marcadas;
    // The marked keys are collected before the list is reopened; a closed selection gives an empty
    // set, and every row ends up unmarked.
    if (selecao.Active())
        for (selecao.First(); !selecao.Eof(); selecao.Next()) marcadas.insert(selecao.FieldByName(campoChave).AsInteger());
    lista.Close();
    lista.Open();
    platform::db::ControlsOff quieto(lista);
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const int marca = marcadas.contains(lista.FieldByName(campoChave).AsInteger()) ? 1 : 0;
        // A row that already has the right mark is not edited. With keys 5 and 8 collected, row 5
        // at 0 is set to 1 and row 6 at 0 is left alone.
        if (lista.FieldByName(QStringLiteral("SEL")).AsInteger() == marca) continue;
        lista.Edit();
        lista.FieldByName(QStringLiteral("SEL")).SetValue(marca);
        lista.Post();
    }
    lista.First();
}

// The ids come back in the order of the grid. The count is optional: when given, it is reset and
// then raised for each marked row whose REENTREGA reads "Sim".
QList<long long> notasMarcadas(platform::ui::Grid& grid, int* reentregas) {
    QList<long long> notas;
    if (reentregas) *reentregas = 0;
    for (int r = 0; r < grid.ViewRowCount(); ++r) {
        if (grid.ViewText(r, QStringLiteral("SEL")) != QLatin1String("1")) continue;
        notas << grid.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong();
        if (reentregas && grid.ViewText(r, QStringLiteral("REENTREGA")) == QLatin1String("Sim")) ++*reentregas;
    }
    return notas;
}

platform::db::Query* selecionarNotasAba(const AbasSelecaoNFe& a) {
    // Both keys are emptied first, so ids of an earlier selection cannot mix with this one.
    velmo::LimpaClausulaIn(1);
    velmo::LimpaClausulaIn(10);
    QList<long long> notas;
    if (a.ativa == a.nfe) {
        // This tab has no marks, so the current row alone is the selection.
        if (platform::db::TemLinhas(a.listaNFe)) notas << a.listaNFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    } else if (a.ativa == a.ordem) {
        notas = notasMarcadas(*a.gradeOrdem);
    } else if (a.ativa == a.romaneio) {
        // The counter of redeliveries is passed on for the load tab only; on the other tabs the
        // caller's number is not touched.
        notas = notasMarcadas(*a.gradeRomaneio, a.reentregas);
    } else if (a.ativa == a.nfse && a.notasNFSe) {
        notas = a.notasNFSe();
    }
    velmo::InsereClausulaInNumeros(1, notas);
    // The query is reopened after key 1 is filled, and the caller gets it back open, even when it
    // has no rows.
    a.selecionadas->Close();
    a.selecionadas->Open();
    return a.selecionadas;
}

bool cancelarNFeSelecionadas(TPainelEDoc& painel, const CancelamentoNFe& passos) {
    platform::db::Query* selecao = passos.selecionar();
    if (!selecao) return false;
    // The check stands outside the try, so what it raises goes to the caller before any question
    // is asked.
    passos.verificar(*selecao);
    if (!platform::ui::Confirma(passos.pergunta)) return false;
    // The note of the NF-e tab, whose strip tells of its cancellation once the run is over.
    const long long nota = notaDaAbaNFe(painel, selecao);
    bool confirmado = false;
    try {
        confirmado = passos.cancelar(*selecao);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // After a failure the rows are marked again, then an empty line and the message go to the
        // log; the caller sees false, not the exception.
        passos.remarcar(*selecao);
        painel.exibirLog(QString(), clRed);
        painel.exibirLog(platform::ui::ExceptionMessage(e), clRed);
        return false;
    }
    // Only a note the run did cancel: a refusal of the peer leaves no strip.
    return confirmado && mostraFaixaCancelamento(painel, nota);
}

// Zero stands for no strip to show: no group on the panel, another tab in view or an empty
// selection.
long long notaDaAbaNFe(TPainelEDoc& painel, platform::db::Query* selecao) {
    if (!painel.GroupCancelamento || !painel.PaginaVisivel(painel.TabSheetNFe) || !platform::db::TemLinhas(selecao)) return 0;
    selecao->First();
    return selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
}

bool mostraFaixaCancelamento(TPainelEDoc& painel, long long nota) {
    if (nota == 0 || !painel.GroupCancelamento) return false;
    platform::db::Sql cancelada(NotaCancelada_SQL, {{"id_nota_fiscal", nota}});
    platform::db::Query& r = cancelada.Open();
    // A note that the query does not return as cancelled leaves the strip untouched.
    if (r.IsEmpty()) return false;
    painel.lblCancelamento->SetCaption(platform::db::TextoCampo(r, "PROTOCOLO_CANCELAMENTO"));
    painel.GroupCancelamento->show();
    return true;
}

platform::db::DataSet* listaAtiva(std::initializer_list<platform::db::DataSet*> listas, platform::db::DataSet* notasDestinadas,
                                  const QString& identificador) {
    // The order of `listas` is the priority: the first one open with rows wins, and null entries
    // are allowed.
    for (platform::db::DataSet* d : listas)
        if (d && d->Active() && !d->IsEmpty()) return d;
    // The addressed notes come last and count only when the identifier is that of the entry note.
    if (notasDestinadas && notasDestinadas->Active() && !notasDestinadas->IsEmpty() && identificador == QLatin1String(kIdentificadorNotaEntrada))
        return notasDestinadas;
    return nullptr;
}

bool notaImportada(platform::db::DataSet* notasDestinadas, const QString& identificador) {
    // The pointer and state checks come before the field is read; the answer is about the current
    // row.
    return identificador == QLatin1String(kIdentificadorNotaEntrada) && notasDestinadas && notasDestinadas->Active() &&
           !notasDestinadas->IsEmpty() && notasDestinadas->FieldByName(QStringLiteral("IMPORTADA")).AsInteger() == 1;
}

void formatarListaNotas(platform::db::DataSet& lista) {
    lista.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("#,0.00");
}

// The formats change only how values are shown: 1234.5 gets two decimals as a total and three as a
// weight. The result is the current load's number, or 0 for an empty list.
long long formatarListaRomaneio(platform::db::DataSet& lista) {
    formatarListaNotas(lista);
    lista.FieldByName(QStringLiteral("PESO_BRUTO")).DisplayFormat = QStringLiteral("#,0.000");
    return lista.IsEmpty() ? 0 : lista.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
}

namespace {

// The text must have the full day/month/year form and name a real day; an empty text or a 31st of
// February raises the exception.
QDate dataDoFaturamento(const QString& texto) {
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw rtl::Exception(QStringLiteral("A data \"%1\" não é uma data válida (dd/mm/aaaa).").arg(texto));
    return d;
}


}  // namespace

// Returns the reason for a refusal, or an empty text when the note may go on. A date that cannot
// be read is raised instead of returned.
QString recusaDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, long long codigoEmpresa) {
    const QDate faturamento = dataDoFaturamento(dataFaturamento);
    const QString situacao = platform::db::Sql(QString::fromUtf8(SituacaoDataFaturamento_SQL))
                                 .Bind("DATA_FATURAMENTO", faturamento)
                                 .Bind("CODIGO_EMPRESA", codigoEmpresa)
                                 .Value()
                                 .toString()
                                 .trimmed();
    // No row for the day counts the same as "P": the billing date is not open.
    if (situacao.isEmpty() || situacao == QLatin1String("P"))
        return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    if (situacao == QLatin1String("F")) return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    // The exit date is read only after the day's situation has passed, so a bad exit date does not
    // hide a closed day.
    const QDate saida = dataDoFaturamento(dataSaida);
    // For a billing date of the 10th, an exit on the 9th gets this refusal, one on the 11th the
    // next, and the 10th itself passes.
    if (saida < faturamento)
        return QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
                              "principal! (Data Saída Nota: ") +
               dataSaida + QStringLiteral(" Data de Faturamento: ") + dataFaturamento + u')';
    if (saida > faturamento)
        return QStringLiteral("A Data Movimento ") + dataSaida + QStringLiteral(" maior que a Data do Faturamento ") + dataFaturamento;
    return QString();
}

void validarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, long long codigoEmpresa) {
    const QString recusa = recusaDataFaturamento(dataFaturamento, dataSaida, codigoEmpresa);
    if (!recusa.isEmpty()) platform::ui::Recusa(recusa, platform::ui::MsgDlgType::mtError);
}

bool selecaoForaDataFaturamento(int parametro, const QString& dataFaturamento, long long codigoEmpresa) {
    // The rule is on only for parameter 1; with another value nothing is read and no note is
    // refused.
    if (parametro != 1) return false;
    platform::db::Sql saidas(QString::fromUtf8(SaidaNotasSelecao_SQL));
    platform::db::Query& q = saidas.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        try {
            // One refused note is enough to end the loop; a selection without rows gives false.
            if (!recusaDataFaturamento(dataFaturamento, q.FieldByName(QStringLiteral("DATA_SAIDA")).AsString(), codigoEmpresa).isEmpty())
                return true;
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception&) {
            // A date that is no date (a note without exit date) cannot be checked: the note is refused.
            return true;
        }
    }
    return false;
}

bool notasDaAbaForaDataFaturamento(const TPainelEDoc& painel, const platform::ui::TabSheet* ordem, int parametro,
                                   const QString& dataFaturamento, long long codigoEmpresa, const std::function<void()>& selecionarNotas) {
    if (parametro != 1 || (!painel.PaginaVisivel(painel.TabSheetNFe) && !painel.PaginaVisivel(ordem))) return false;
    // The selection must be made before the check, which reads the exit dates of the selected
    // notes. It is skipped when the rule is off or neither tab is in view, leaving the earlier
    // selection alone.
    selecionarNotas();
    return selecaoForaDataFaturamento(parametro, dataFaturamento, codigoEmpresa);
}

void gravarFormaEmissaoNota(long long idNota, int formaEmissao, const QString& justificativa) {
    try {
        // The write goes through ConfirmaComOTrabalhoDoChamador, as the bank number of the slips
        // does, so a refusal leaves the caller's open work as it was.
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            platform::db::Sql(SetarFormaEmissao_SQL, {{"p_id_nota", idNota}, {"p_forma_emissao", formaEmissao}, {"p_justificativa", justificativa}})
                .Exec();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The caller gets one exception type with the step named ahead of the cause; an EAbort has
        // already passed unchanged above.
        throw rtl::Exception(QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! ") + platform::ui::ExceptionMessage(e));
    }
}

void aplicarDataFaturamentoControlada(platform::db::Query& romaneio, int parametro, const QString& dataFaturamento,
                                      long long codigoEmpresa) {
    if (parametro != 1 || !romaneio.Active() || romaneio.IsEmpty()) return;
    // The guard brings back the caller's row when the scope ends, also when a note's date is
    // refused halfway.
    platform::db::ControlsOff quieto(romaneio, platform::db::ControlsOff::KeepRecord);
    for (romaneio.First(); !romaneio.Eof(); romaneio.Next()) {
        // Only notes with emission form 1 are held to the billing date; the others are passed
        // over.
        if (romaneio.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1) continue;
        const platform::db::Field& saida = romaneio.FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA"));
        // A null exit date is passed as an empty text, which dataDoFaturamento does not accept as
        // a date.
        validarDataFaturamento(dataFaturamento, saida.IsNull() ? QString() : saida.AsDateTime().toString(QStringLiteral("dd/MM/yyyy")),
                               codigoEmpresa);
    }
}

DesenhoItemLista::DesenhoItemLista(const QString& nome, Desenho desenho, QObject* dono)
    : QStyledItemDelegate(dono), desenho_(std::move(desenho)) {
    // The object name is the mark by which estiloDesenhado recognises this delegate on a combo.
    setObjectName(nome);
}

void DesenhoItemLista::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
    // Save and restore keep the pen and background mode set by the drawing function from reaching
    // the next item.
    p->save();
    desenho_(*p, indice.row(), opcao.rect, opcao.state.testFlag(QStyle::State_Selected));
    p->restore();
}

QSize DesenhoItemLista::sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
    // The width is the standard one, while the height follows the font: a font 16 high gives rows
    // of 20.
    return {QStyledItemDelegate::sizeHint(opcao, indice).width(), opcao.fontMetrics.height() + 4};
}

void desenhaItemModo(QPainter& canvas, const platform::ui::ComboBox& combo, int indice, const QRect& rect, bool selecionado, bool cinza) {
    const QPalette& pal = combo.palette();
    QColor fundo = selecionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
    QColor letra = selecionado ? QColor(Qt::white) : QColor(Qt::black);
    // Grey overrides the selection colours: the letters stay grey and a selected item gets a white
    // ground instead of the highlight.
    if (cinza) {
        letra = QColor(128, 128, 128);
        if (selecionado) fundo = Qt::white;
    }
    canvas.fillRect(rect, fundo);
    canvas.setPen(letra);
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.drawText(rect, Qt::AlignLeft | Qt::AlignTop, combo.itemText(indice));
}

void estiloDesenhado(platform::ui::ComboBox& combo, bool desenhar, const QString& nome, const DesenhoItemLista::Desenho& desenho) {
    QAbstractItemDelegate* atual = combo.itemDelegate();
    const bool desenhada = atual && atual->objectName() == nome;
    // Nothing is replaced when the combo is already in the wanted state, so repeated calls do not
    // pile up delegates. A new drawing function under the same name is not taken over either.
    if (desenhada == desenhar) return;
    if (desenhar) combo.setItemDelegate(new DesenhoItemLista(nome, desenho, &combo));
    else combo.setItemDelegate(new QStyledItemDelegate(&combo));
    // Only a delegate that belongs to this combo is discarded, and only once control is back in
    // the event loop, as the list may be in the middle of using it.
    if (atual && atual->parent() == &combo) atual->deleteLater();
}

}  // namespace edoc
