// The purchase-note list as the clerk sees it: the search bar over three tabs, the situation
// boxes and the grid of notes, and the set-up the headless callers rely on.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_Marcadores.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Mask.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Nota_Entrada_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {
// Literals here hold accented Portuguese text, so they are decoded as UTF-8; a plain Latin-1
// conversion would break captions such as "Código Emitente" and the texts compared with query
// results.
QString fs(const char* t) { return QString::fromUtf8(t); }

// The values are positions: they index the three column arrays below and equal the item order of
// ComboCampo. A new field needs an entry at the same place in the enum, in each array and in the
// combo's items.
enum Campo { Documento, ChaveAcesso, CodigoEmitente, CnpjEmitente, NomeEmitente };
// SQL expressions by Campo for the notes query. A note may come from a supplier or a client: when
// the supplier join finds no CGC, code and name are taken from the client, and COALESCE does the
// same for the document.
const char* const kColunasNotas[] = {"N.NOTA_ENTRADA", "N.CHAVE_ACESSO", "CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END",
                                     "COALESCE(F.CGC, C.CGC)", "CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END"};
// The freight CT-e's emitter is known by its supplier document.
const char* const kColunasMultiCTe[] = {"I.CTE_NUMERO", "I.CTE_CHAVE_ACESSO", "COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)",
                                        "MDE.CNPJ_EMITENTE", "MDE.NOME_EMITENTE"};
// Same order as Campo, for the imported-XML query. The emitter's number and name come from the MDE
// row itself, while the code depends on a supplier or client being joined.
const char* const kColunasImportaXML[] = {"MDE.NNF", "MDE.CHAVE", "COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)", "MDE.CNPJ_EMITENTE",
                                          "MDE.NOME_EMITENTE"};
// Indexed by the position in ComboOperador. The first three entries are all LIKE and differ by
// where condicaoPesquisa puts the % signs; from index 3 on the operator compares the value as it
// stands.
const char* const kOperadores[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};
}  // namespace

// The colour names the situation procedure returns; an unknown name gives black.
QColor CorPorNome(const QString& nome) {
    // Built once, on the first call. The keys are lower case because the name is lowered before
    // the lookup, so a key added with a capital would not be found.
    static const QHash<QString, QColor> cores = {
        {QStringLiteral("clblack"), QColor(0, 0, 0)},        {QStringLiteral("clmaroon"), QColor(0x80, 0, 0)},
        {QStringLiteral("clgreen"), QColor(0, 0x80, 0)},     {QStringLiteral("clolive"), QColor(0x80, 0x80, 0)},
        {QStringLiteral("clnavy"), QColor(0, 0, 0x80)},      {QStringLiteral("clpurple"), QColor(0x80, 0, 0x80)},
        {QStringLiteral("clteal"), QColor(0, 0x80, 0x80)},   {QStringLiteral("clgray"), QColor(0x80, 0x80, 0x80)},
        {QStringLiteral("clsilver"), QColor(0xC0, 0xC0, 0xC0)}, {QStringLiteral("clred"), QColor(0xFF, 0, 0)},
        {QStringLiteral("cllime"), QColor(0, 0xFF, 0)},      {QStringLiteral("clyellow"), QColor(0xFF, 0xFF, 0)},
        {QStringLiteral("clblue"), QColor(0, 0, 0xFF)},      {QStringLiteral("clfuchsia"), QColor(0xFF, 0, 0xFF)},
        {QStringLiteral("claqua"), QColor(0, 0xFF, 0xFF)},   {QStringLiteral("clwhite"), QColor(0xFF, 0xFF, 0xFF)},
    };
    // Spaces and case are dropped first, so " clRed " finds "clred", and the hexadecimal pattern
    // below needs no capital letters.
    const QString n = nome.trimmed().toLower();
    if (auto it = cores.constFind(n); it != cores.constEnd()) return *it;
    // "$00BBGGRR"
    static const QRegularExpression hexa(QStringLiteral("^\\$[0-9a-f]{8}$"));
    if (hexa.match(n).hasMatch()) {
        // The lowest byte is red and the third is blue, the reverse of the usual RGB order; the
        // top byte is dropped. "$000080FF" gives red 255, green 128 and blue 0, an orange.
        const uint v = n.mid(1).toUInt(nullptr, 16);
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }
    return QColor(0, 0, 0);
}

// Builds the controls by hand and wires their handlers. Panel_Client, ToolBar1, PopupMenu1 and the
// data sources used here must exist beforehand; FormCreate and FormShow in turn use the controls
// made here without testing them for null.
void TF_Nota_Entrada_Novo::criaLista() {
    auto* corpo = new QWidget(Panel_Client);
    Panel::SetAlign(corpo, Align::Client);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);

    auto* barra = new QGridLayout;
    Combo_Empresa = new DBLookupComboBox(corpo, QStringLiteral("Combo_Empresa"));
    Combo_Empresa->ListSource = DS_Empresa;
    Combo_Empresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    Combo_Empresa->setMinimumWidth(280);
    // The company row is moved before the search because the XML search takes its CNPJ from the
    // current row of Q_Empresa; in the other order it would list documents of the company chosen
    // before.
    Combo_Empresa->OnChange = [this](QObject*) {
        posicionaEmpresa();
        btnLocalizaClick(btnLocaliza);
    };
    ComboCampo = new ComboBox(corpo, QStringLiteral("ComboCampo"));
    // The item order is that of Campo, since ItemIndex is used directly as an index into the
    // column arrays.
    ComboCampo->SetItems({fs("Documento"), fs("Chave de Acesso"), fs("Código Emitente"), fs("CPF/CNPJ Emitente"), fs("Nome Emitente")});
    ComboCampo->SetItemIndex(Documento);
    ComboCampo->OnCloseUp = [this](QObject* s) { ComboCampoCloseUp(s); };
    ComboOperador = new ComboBox(corpo, QStringLiteral("ComboOperador"));
    ComboOperador->SetItems({fs("Contendo"), fs("Iniciado"), fs("Finalizado"), fs("="), fs("<"), fs("<="), fs(">"), fs(">="), fs("<>")});
    // Position 3 is "=", the starting operator; ComboCampoCloseUp returns to it for every field
    // but the emitter's name.
    ComboOperador->SetItemIndex(3);
    ComboOperador->OnCloseUp = [this](QObject*) { FocaSePuder(Word_Search); };
    Word_Search = new Edit(corpo, QStringLiteral("Word_Search"));
    Word_Search->SetCharCase(CharCase::Upper);
    Word_Search->setFixedWidth(280);
    Word_Search->OnChange = [this](QObject* s) { Word_SearchChange(s); };
    Word_Search->OnExit = [this](QObject* s) { Word_SearchExit(s); };
    // Enter searches only while btnLocaliza is enabled. That button is created further down, which
    // works because the pointer is read at the key press and not when the handler is set.
    Word_Search->OnKeyDown = [this](QObject*, int& k, Qt::KeyboardModifiers) {
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && btnLocaliza->isEnabled()) btnLocalizaClick(this);
    };
    btnPesquisaEmitente = new SpeedButton(corpo, QStringLiteral("btnPesquisaEmitente"), QStringLiteral("..."));
    btnPesquisaEmitente->setToolTip(fs("Pesquisar Emitente"));
    btnPesquisaEmitente->OnClick = [this](QObject* s) { btnPesquisaEmitenteClick(s); };
    lbEmitente = new Label(corpo, QStringLiteral("lbEmitente"));
    barra->addWidget(new Label(corpo, QStringLiteral("lbEmpresa"), fs("Empresa")), 0, 0);
    barra->addWidget(Combo_Empresa, 1, 0);
    barra->addWidget(new Label(corpo, QStringLiteral("lbCampo"), fs("Campo")), 0, 1);
    barra->addWidget(ComboCampo, 1, 1);
    barra->addWidget(new Label(corpo, QStringLiteral("lbOperador"), fs("Operador")), 0, 2);
    barra->addWidget(ComboOperador, 1, 2);
    barra->addWidget(new Label(corpo, QStringLiteral("lbConteudo"), fs("Conteúdo")), 0, 3);
    barra->addWidget(Word_Search, 1, 3);
    barra->addWidget(btnPesquisaEmitente, 1, 4);
    barra->addWidget(lbEmitente, 1, 5);
    barra->setColumnStretch(6, 1);
    v->addLayout(barra);

    pgPrincipal = new PageControl(corpo, QStringLiteral("pgPrincipal"));
    tsNotasEntrada = pgPrincipal->AddPage(QStringLiteral("tsNotasEntrada"), fs("Notas de Entrada"));
    tsImportacaoXML = pgPrincipal->AddPage(QStringLiteral("tsImportacaoXML"), fs("Importação XML"));
    tsMultiCte = pgPrincipal->AddPage(QStringLiteral("tsMultiCte"), fs("Multi CTe"));
    auto* vn = new QVBoxLayout(tsNotasEntrada);
    auto* filtros = new QHBoxLayout;
    DataInicialEd = new DateEdit(tsNotasEntrada, QStringLiteral("DataInicialEd"));
    DataFinalEd = new DateEdit(tsNotasEntrada, QStringLiteral("DataFinalEd"));
    filtros->addWidget(new Label(tsNotasEntrada, QStringLiteral("lbPeriodoEntrada"), fs("Período Entrada")));
    filtros->addWidget(DataInicialEd);
    filtros->addWidget(DataFinalEd);
    filtros->addWidget(new Label(tsNotasEntrada, QStringLiteral("lbSituacao"), fs("Situação")));
    // Adds a situation box to the filter row, in call order. The starting marks agree with the S
    // and N values FormShow gives the query for its first load, so a changed default has to be
    // changed in both places.
    auto caixa = [&](const char* nome, const char* texto, bool marcada) {
        auto* c = new CheckBox(tsNotasEntrada, fs(nome), fs(texto));
        c->setChecked(marcada);
        filtros->addWidget(c);
        return c;
    };
    CkbAbertas = caixa("CkbAbertas", "Abertas", true);
    CkbAdvertencia = caixa("CkbAdvertencia", "Advertências", true);
    CkbDivergentes = caixa("CkbDivergentes", "Divergentes", true);
    CkbCanceladas = caixa("CkbCanceladas", "Canceladas", false);
    CkbDenegadas = caixa("CkbDenegadas", "Denegadas", false);
    CkbFechadas = caixa("CkbFechadas", "Fechadas", false);
    ChkAgAnalise = caixa("ChkAgAnalise", "Ag. Análise", true);
    ChkAnalisado = caixa("ChkAnalisado", "Analisados", true);
    filtros->addStretch();
    vn->addLayout(filtros);
    view_NotasEntrada = new platform::ui::Grid(tsNotasEntrada, QStringLiteral("view_NotasEntrada"), DS_Nota_Entrada);
    view_NotasEntrada->ReadOnly = true;
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(view_NotasEntrada, {
        {.Caption = "Emp.", .FieldName = "CODIGO_EMPRESA", .Width = 40},
        {.Caption = "Mod.", .FieldName = "CODIGO_MODELO_DOCUMENTO", .Width = 40},
        {.Caption = "Esp.", .FieldName = "ESPECIE", .Width = 40},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NOTA_ENTRADA", .Width = 110},
        {.Caption = "Situação", .FieldName = "DESC_SITUACAO", .Width = 100},
        {.Caption = "Modo", .FieldName = "DESC_FORMA_EMISSAO", .Width = 80},
        {.Caption = "Categoria", .FieldName = "SEQUENCIAL_CATEGORIA_ENTRADA", .Width = 70},
        {.Caption = "Remetente", .FieldName = "CODIGO_CLIENTE_FORNECEDOR", .Width = 70},
        {.Caption = "Razão Social", .FieldName = "NOME_CLIENTE_FORNECEDOR", .Width = 220},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Entrada", .FieldName = "DATA_ENTRADA", .Width = 80},
        {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 90, .Alignment = dir},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO_NFE", .Width = 300},
        {.Caption = "Criação", .FieldName = "CRIACAO", .Width = 150},
        {.Caption = "Importada", .FieldName = "IMPORTADA_D", .Width = 60},
        {.Caption = "MDe", .FieldName = "ULTIMO_EVENTO", .Width = 150},
        {.Caption = "Multi Cte", .FieldName = "MULTICTE", .Width = 60},
    });
    // These columns stay out of sight but their values are read by row: SITUACAO decides the text
    // colour and MDE whether the history button shows.
    AddHiddenColumns(view_NotasEntrada, {"SITUACAO", "SEQUENCIAL_NOTA_ENTRADA", "MDE"});
    // Colours a row by its situation, borrowing the font colour of the matching box.
    // legendasSituacao sets those colours, so boxes and rows change together without a second
    // colour table.
    view_NotasEntrada->OnCellStyle = [this](platform::ui::Grid& g, const GridCell& c) {
        GridCellStyle st;
        // Selection is settled first and returns, so a selected row is white on navy whatever its
        // situation.
        if (c.Selected) {
            st.Text = QColor(Qt::white);
            st.Background = QColor(0, 0, 0x80);
            return st;
        }
        // Black is the starting value and stays when the row's code matches none of the pairs.
        st.Text = QColor(0, 0, 0);
        const QString s = g.Value(c.Record, QStringLiteral("SITUACAO")).toString();
        const std::pair<const char*, CheckBox*> caixas[] = {{"D", CkbDivergentes}, {"A", CkbAbertas},   {"F", CkbFechadas},
                                                            {"V", CkbAdvertencia}, {"C", CkbCanceladas}, {"R", CkbDenegadas},
                                                            {"O", ChkAgAnalise},   {"L", ChkAnalisado}};
        for (const auto& [codigo, caixa] : caixas)
            if (s == QLatin1String(codigo)) st.Text = FontColorOf(caixa);
        return st;
    };
    // A double click goes through the button, so opening a note has a single path.
    view_NotasEntrada->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    // The key shows under the field's mask.
    view_NotasEntrada->OnGetText = [this](const platform::ui::Grid& g, int, int coluna, const QString& texto) {
        // Other columns and empty keys pass through unchanged; masking an empty key could leave
        // the mask's own punctuation in the cell.
        if (coluna != g.ColumnIndex(QStringLiteral("CHAVE_ACESSO_NFE")) || texto.isEmpty()) return texto;
        // The field is looked up at each call, and the plain text is shown when the query has no
        // such field or the field has no mask.
        const auto* f = Q_Nota_Entrada->FindField(QStringLiteral("CHAVE_ACESSO_NFE"));
        return f && !f->EditMask.isEmpty() ? rtl::FormatMaskText(f->EditMask, texto) : texto;
    };
    // The manifestation history of an imported or confirmed document.
    {
        // This is a reference into the grid's own column list, so no column may be added while it
        // is in use. ULTIMO_EVENTO must be among the columns added above, because its index is
        // used unchecked.
        auto& mde = view_NotasEntrada->Columns()[size_t(view_NotasEntrada->ColumnIndex(QStringLiteral("ULTIMO_EVENTO")))];
        mde.ButtonWidth = 20;
        mde.OnButtonClick = [this](platform::ui::Grid&, int) { cxEditRepository1ButtonItem1PropertiesButtonClick(view_NotasEntrada); };
        // The button depends on the texts the query returns, so a change to "Sim" or
        // "Sim/Confirmado" in the SQL must be repeated here.
        mde.ShowsButton = [](const platform::ui::Grid& g, int rec) {
            return g.Value(rec, QStringLiteral("IMPORTADA_D")).toString() == fs("Sim") ||
                   g.Value(rec, QStringLiteral("MDE")).toString() == fs("Sim/Confirmado");
        };
    }
    vn->addWidget(view_NotasEntrada, 1);
    // Gives a tab its vertical layout, with the period row as its first item. The two edits come
    // in as references to pointers so that the form's members receive the new controls.
    auto periodo = [](TabSheet* aba, DateEdit*& ini, DateEdit*& fim, const char* nIni, const char* nFim, const char* nRotulo) {
        auto* v = new QVBoxLayout(aba);
        auto* h = new QHBoxLayout;
        v->addLayout(h);
        h->addWidget(new Label(aba, fs(nRotulo), fs("Período Emissão")));
        ini = new DateEdit(aba, fs(nIni));
        fim = new DateEdit(aba, fs(nFim));
        h->addWidget(ini);
        h->addWidget(fim);
        h->addStretch();
    };
    periodo(tsImportacaoXML, cxDataInicial, cxDataFinal, "cxDataInicial", "cxDataFinal", "lbPeriodoEmissao");
    cbExibiDocumentosImportacaoXmllgnorada = new CheckBox(tsImportacaoXML, QStringLiteral("cbExibiDocumentosImportacaoXmllgnorada"),
                                                          fs("Exibir documentos com importação de XML ignorada"));
    // Item 0 of the tab's layout is the row just made by periodo, holding label, start, end and
    // stretch at positions 0 to 3. Inserting at 3 puts the box after the end date and before the
    // stretch; another widget in that row would shift this number.
    qobject_cast<QHBoxLayout*>(tsImportacaoXML->layout()->itemAt(0)->layout())->insertWidget(3, cbExibiDocumentosImportacaoXmllgnorada);
    cbExibiDocumentosImportacaoXmllgnorada->OnClick = [this](QObject* s) { cbExibiDocumentosImportacaoXmllgnoradaClick(s); };
    // Must follow the periodo call for this tab, because it fetches the vertical layout made there
    // and adds to it.
    criaAbaImportacaoXML();
    periodo(tsMultiCte, cxDataInicialMultiCTE, cxDataFinalMultiCTE, "cxDataInicialMultiCTE", "cxDataFinalMultiCTE", "lbPeriodoEmissaoMultiCTE");
    DS_MultiCTE = new DataSource(this, QStringLiteral("DS_MultiCTE"), Q_MultiCTE);
    grd_MultiCTE = new platform::ui::Grid(tsMultiCte, QStringLiteral("grd_MultiCTE"), DS_MultiCTE);
    grd_MultiCTE->ReadOnly = true;
    // Bands come before the columns, which refer to them by the returned index. Both halves have
    // columns titled "Documento", "Série" and "Data Emissão", and the band heading is what tells
    // them apart.
    const int bMulti = grd_MultiCTE->AddBand({.Caption = QStringLiteral("Multi CTe")});
    const int bNota = grd_MultiCTE->AddBand({.Caption = QStringLiteral("Nota Entrada")});
    AddColumns(grd_MultiCTE, {
        {.Caption = "Documento", .FieldName = "CTE_NUMERO", .Width = 70, .Band = bMulti},
        {.Caption = "Série", .FieldName = "CTE_SERIE", .Width = 40, .Band = bMulti},
        {.Caption = "Chave de Acesso", .FieldName = "CTE_CHAVE_ACESSO", .Width = 300, .Band = bMulti},
        {.Caption = "Data Emissão", .FieldName = "CTE_DATA_EMISSAO", .Width = 90, .Band = bMulti},
        {.Caption = "Situação", .FieldName = "DESCRICAO_CTE_SITUACAO", .Width = 90, .Band = bMulti},
        {.Caption = "Tipo", .FieldName = "TIPO", .Width = 140, .Band = bMulti},
        {.Caption = "Erro", .FieldName = "CTE_LOG_ERROS", .Width = 240, .Band = bMulti},
        {.Caption = "Documento", .FieldName = "DOCUMENTO_NOTA_ENTRADA", .Width = 70, .Band = bNota},
        {.Caption = "Série", .FieldName = "SERIE_NOTA_ENTRADA", .Width = 40, .Band = bNota},
        {.Caption = "Data Emissão", .FieldName = "EMISSAO_NOTA_ENTRADA", .Width = 90, .Band = bNota},
    });
    tsMultiCte->layout()->addWidget(grd_MultiCTE);
    // Attached after the pages are added, so building the tabs cannot start a search through
    // pgPrincipalChange while btnLocaliza and BtneDoc are still to be created.
    pgPrincipal->OnChange = [this](QObject* s) { pgPrincipalChange(s); };
    v->addWidget(pgPrincipal, 1);

    btnLocaliza = ToolBar1->AddButton(QStringLiteral("btnLocaliza"), fs("&Localiza"), fs("Localiza"));
    btnLocaliza->OnClick = [this](QObject* s) { btnLocalizaClick(s); };
    BtneDoc = ToolBar1->AddButton(QStringLiteral("BtneDoc"), fs("e&Doc"), fs("Abrir gerenciador eDoc"));
    BtneDoc->OnClick = [this](QObject* s) { BtneDocClick(s); };
    auto* separador = new Panel(ToolBar1, QStringLiteral("ToolButton11"));
    separador->resize(8, 26);
    ToolBar1->AddControl(separador);
    // The tags run from 0 to 12, with 5 and 9 not given here. Two of the controls are looked up by
    // name and may be missing, which is why null entries are passed over.
    for (const auto& [botao, tag] : std::initializer_list<std::pair<QWidget*, int>>{
             {B_Novo, 0}, {B_Altera, 1}, {B_Exclui, 2}, {Find<QWidget>(QStringLiteral("ToolButton5")), 3}, {btnLocaliza, 4},
             {B_Filtro, 6}, {Find<QWidget>(QStringLiteral("ToolButton6")), 7}, {B_Sair, 8}, {BtneDoc, 10}, {separador, 11}, {B_Print, 12}})
        if (botao) SetTag(botao, tag);
    eDoc1 = PopupMenu1->AddItem(QStringLiteral("eDoc1"), fs("eDoc"));
    eDoc1->OnClick = [this](QObject*) { BtneDoc->Click(); };
    ImportaXML1 = PopupMenu1->AddItem(QStringLiteral("ImportaXML1"), fs("Importa XML"));
    // Runs the search of whichever tab is active; the menu item goes along as sender, and a sender
    // that is not null lets the XML search clear its message box.
    ImportaXML1->OnClick = [this](QObject*) { btnLocalizaClick(ImportaXML1); };
    // Its key is taken by the list, and does nothing.
    ExecutaConsulta1 = PopupMenu1->AddItem(QStringLiteral("ExecutaConsulta1"), fs("Executa Consulta"), QKeySequence(Qt::Key_F9));
    B_Print->setVisible(false);
    Imprime1->setVisible(false);
    Permisses1->setVisible(false);
    resize(1280, 640);
    // Set as the last step, so a true value means that every control above exists.
    listaCriada_ = true;
}

// Checks that the screen is enabled, saves the unfiltered queries and decides whether the two
// analysis boxes show. criaLista must have run before the end of this method, which uses those
// boxes.
void TF_Nota_Entrada_Novo::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    vAtivaCadNotaEntrada = true;
    // A missing setting counts as enabled; just a stored 0, or a text that does not convert to a
    // number and so reads as 0, turns the screen off.
    const QVariant ativa = velmo::RetornaConfig(QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA"));
    if (!ativa.isNull() && ativa.toInt() == 0) {
        vAtivaCadNotaEntrada = false;
        MessageDlg(fs("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota de Entrada "
                      "Unificada\" nas Configurações do Sistema!\" "),
                   MsgDlgType::mtError, mbOK);
        // The close is queued for the event loop instead of being done inside the form's own
        // creation. With the form as the timer's context, the call is dropped if the form is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { Close(); });
    } else {
        // Each search replaces the filter mark inside the SQL, so the untouched text is saved once
        // here, before any search, and put back at the start of the next one. Otherwise the mark
        // would be gone and the old condition would stay.
        SQLOriginalNotaEntrada = Q_Nota_Entrada->SqlText();
        SQLOriginalImportaXML = Q_ImportaXML->SqlText();
        SQLOriginalMultiCTE = Q_MultiCTE->SqlText();
        // The import dialog is another module's: a build without it has none.
        dadosXml_ = ScreenRegistry::Create(QStringLiteral("TF_Dados_XML_Novo"), this);
    }
    // The second situation pair is shown only where the divergence console is used.
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    // The first company row decides, and an empty list or a code of 0 or less falls back to the
    // company from RetornaEmpresa.
    qint64 empresa = Q_Empresa->IsEmpty() ? 0 : Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    if (empresa <= 0) empresa = velmo::RetornaEmpresa().toLongLong();
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_NotaEntradaParametro->Open();
    // The emptiness test comes first, so no field is read when the company has no parameter row;
    // in that case the two boxes stay hidden.
    const bool console = !Q_NotaEntradaParametro->IsEmpty() &&
                         Q_NotaEntradaParametro->FieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).AsInteger() == 1;
    ChkAgAnalise->setVisible(console);
    ChkAnalisado->setVisible(console);
    // Both queries were opened just for this decision. FormShow opens the company list afresh.
    Q_Empresa->Close();
    Q_NotaEntradaParametro->Close();
}

// Takes the caption and colour of each situation box from the database, one call per code. The
// colours also serve the notes grid, whose rows are painted with them.
void TF_Nota_Entrada_Novo::legendasSituacao() {
    const std::pair<CheckBox*, const char*> caixas[] = {{CkbAbertas, "D"},    {CkbAdvertencia, "V"}, {CkbDivergentes, "I"},
                                                        {CkbCanceladas, "C"}, {CkbDenegadas, "R"},   {CkbFechadas, "F"},
                                                        {ChkAgAnalise, "O"},  {ChkAnalisado, "L"}};
    for (const auto& [caixa, codigo] : caixas) {
        // The result r belongs to proc, so it may be used only inside this turn of the loop.
        Sql proc(Q_DescricaoSituacaoTelas_SQL, {{"SITUACAO", fs(codigo)}});
        auto& r = proc.Open();
        // Without an answer the box keeps the caption given in criaLista and its present colour.
        if (r.IsEmpty()) continue;
        caixa->setText(r.FieldByName(QStringLiteral("SITUACAO")).AsString());
        SetFontColor(caixa, CorPorNome(r.FieldByName(QStringLiteral("COR_LABEL")).AsString()));
    }
}

// Puts the search bar back to its starting state, fills the notes parameters and then reads the
// company settings. The order matters: the company row must be in place before its code goes to
// the query, and the parameters before the inherited FormShow.
void TF_Nota_Entrada_Novo::FormShow(QObject* sender) {
    vLimpaMemo = true;
    // Runs on every way out, including the return just below and an exception, so exactly one of
    // the two ignore buttons ends up visible.
    rtl::ScopeExit ignorados{[this] { visibilidadeIgnorar(); }};
    // FormCreate has already queued the closing of a disabled screen, and without the saved SQL
    // there is nothing to search with.
    if (!vAtivaCadNotaEntrada) return;
    vAtivaModoDesenvolvedor = false;
    velmo::OrdenaBotoesToolBar(ToolBar1);
    pgPrincipal->SetActivePage(tsNotasEntrada);
    lbEmitente->setVisible(false);
    btnPesquisaEmitente->setVisible(false);
    Word_Search->setFixedWidth(280);
    // Dates come from the server, so a workstation with a wrong clock still gets the right period.
    const QDate hoje = velmo::RetornaDataServidor().date();
    // The notes open on the last 60 days: for 30 June the start is 1 May. The two document tabs
    // below start with today alone.
    DataInicialEd->SetDate(hoje.addDays(-60));
    DataFinalEd->SetDate(hoje);
    for (DateEdit* d : {cxDataInicial, cxDataFinal, cxDataInicialMultiCTE, cxDataFinalMultiCTE}) d->SetDate(hoje);
    ComboCampo->SetItemIndex(Documento);
    Q_ConfigVelmo->Close();
    Q_ConfigVelmo->Open();
    vCalculoFaturamento = Q_ConfigVelmo->IsEmpty() ? QString() : Q_ConfigVelmo->FieldByName(QStringLiteral("CALCULO_FATURAMENTO")).AsString();
    legendasSituacao();
    // Closing first makes the reopening read the company list again rather than keep rows from an
    // earlier showing.
    Q_Empresa->Close();
    Q_Empresa->Open();
    // Setting the combo's key is followed by posicionaEmpresa, which moves the query to the same
    // company; the next parameter is read from that row.
    Combo_Empresa->SetKeyValue(velmo::RetornaEmpresa());
    posicionaEmpresa();
    auto par = [this](const char* n) -> platform::db::Param& { return Q_Nota_Entrada->ParamByName(fs(n)); };
    par("CODIGO_EMPRESA").setValue(Q_Empresa->IsEmpty() ? QVariant(0) : Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // The first load passes fixed values, matching the boxes' starting marks; later searches read
    // the boxes in pesquisaNotas.
    for (const char* f : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"}) par(f).setValue(QStringLiteral("S"));
    for (const char* f : {"FECHADA", "CANCELADA", "DENEGADA"}) par(f).setValue(QStringLiteral("N"));
    // With the key at 0, Q_Nota_EntradaBeforeOpen picks the date block, which the next three
    // parameters serve.
    chaveZero();
    par("ELIMINAR_FILTRO_DATA").setValue(0);
    par("DATA_INICIAL").setValue(QDateTime(DataInicialEd->Date(), QTime(0, 0)));
    par("DATA_FINAL").setValue(QDateTime(DataFinalEd->Date(), QTime(0, 0)));
    // Called after the parameters are filled, so anything the inherited code opens finds them
    // ready. The lines below read Q_Nota_Entrada and so depend on this call coming first.
    TF_EntryGrid2::FormShow(sender);
    // A session setting: the caller's transaction, if any, stays open.
    if (!modoSuprimento_) {
        Sql(Q_SetNotaSuprimento_SQL, {{"VALOR", 1}}).Exec();
        // Remembers that the setting was switched on, so showing the form again does not repeat it
        // and FormDestroy knows there is something to switch back.
        modoSuprimento_ = true;
    }
    // The company of the current note is used, or 0 when the list is empty.
    const QVariant empresaNota = Q_Nota_Entrada->IsEmpty() ? QVariant(0) : Q_Nota_Entrada->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    vFluxoEntrada = Sql(Q_FluxoEntrada_SQL, {{"P_CODIGO_EMPRESA", empresaNota}}).Value().toString();
    v_AprovacaoTituloPagar = false;
    Sql consulta(Q_ParametrosVendas_SQL, {{"CODIGO_EMPRESA", velmo::RetornaEmpresa()}});
    auto& p = consulta.Open();
    // With no parameter row every setting reads as 0, which also hides the freight tab at the end.
    const auto inteiro = [&p](const char* c) { return p.IsEmpty() ? 0 : int(p.FieldByName(fs(c)).AsInteger()); };
    utiliza_nfe = inteiro("UTILIZA_NFE");
    tipo_ambiente = inteiro("IDENTIFICACAO_AMBIENTE_NFE");
    tipo_emissor = inteiro("TIPO_EMISSOR");
    tsMultiCte->SetTabVisible(inteiro("ATIVAR_INTEGRACAO_MULTI_CTE") == 1);
}

// Undoes the session setting made in FormShow. A disabled screen never got that far, so it leaves
// at once.
void TF_Nota_Entrada_Novo::FormDestroy(QObject* sender) {
    if (!vAtivaCadNotaEntrada) return;
    TF_EntryGrid2::FormDestroy(sender);
    if (modoSuprimento_) {
        // The flag is cleared before the statement runs, so a failure there cannot lead to a
        // second attempt.
        modoSuprimento_ = false;
        Sql(Q_SetNotaSuprimento_SQL, {{"VALOR", 0}}).Exec();
    }
}

// Keeps exactly one of the DATA and CHAVE blocks of the SQL on. A CHAVE of 0, null or absent
// selects the period; for instance 4711 switches DATA off and CHAVE on.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen(DataSet&) {
    // The block switched off loses its parameters' values: they are kept across the switch.
    platform::db::Params valores = Q_Nota_Entrada->ParamsList();
    // The parameter is searched for rather than demanded, because after an opening by period its
    // block is off and it no longer exists.
    const auto* p = valores.find(QStringLiteral("CHAVE"));
    const QVariant chave = p ? p->value() : QVariant(0);
    const bool porChave = !chave.isNull() && chave.toLongLong() != 0;
    velmo::HabilitaBlocoSQL(*Q_Nota_Entrada, {QStringLiteral("DATA")}, !porChave);
    velmo::HabilitaBlocoSQL(*Q_Nota_Entrada, {QStringLiteral("CHAVE")}, porChave);
    // Switching a block rebuilds the parameters, so the copied values go back last, after both
    // switches.
    Q_Nota_Entrada->ParamsList().assignValues(valores);
}

// Its block switched off, the key has no parameter any more: it is 0 then.
void TF_Nota_Entrada_Novo::chaveZero() {
    if (auto* p = Q_Nota_Entrada->ParamsList().find(QStringLiteral("CHAVE"))) p->setValue(0);
}

bool TF_Nota_Entrada_Novo::empresaUnicaEscolhida() {
    if (empresaEscolhida() > 0) return true;
    MessageBox(fs("Empresa não foi selecionada."), fs("Informação"), MB_OK | MB_ICONINFORMATION);
    // The combo returns to the user's own company, yet the answer is still false: the clerk sees
    // the new choice and has to start the search again.
    Combo_Empresa->SetKeyValue(velmo::RetornaEmpresa());
    posicionaEmpresa();
    FocaSePuder(Combo_Empresa);
    return false;
}

bool TF_Nota_Entrada_Novo::condicaoPesquisa(Query& q, const char* const* colunas) {
    QString texto = Word_Search->text().trimmed();
    // Empty text is a valid search without a condition. VALOR_PESQUISA is then not added to the
    // SQL, so there is nothing to bind.
    if (texto.isEmpty()) return true;
    // The position picks the entry of colunas, so ComboCampo must have a selection when text is
    // typed.
    const int campo = ComboCampo->ItemIndex();
    // Without a selection the index is -1, which becomes 0 and searches as "Contendo".
    const int operador = std::max(0, ComboOperador->ItemIndex());
    const bool numerico = campo == Documento || campo == CodigoEmitente;
    if (numerico) {
        bool ok = false;
        texto.toDouble(&ok);
        if (!ok) {
            MessageBox(fs("Conteúdo digitado é inválido para pesquisar o campo \"") + ComboCampo->Text() + fs("\"."), fs("Informação"),
                       MB_OK | MB_ICONINFORMATION);
            FocaSePuder(Word_Search);
            return false;
        }
    }
    // Done before the % signs are added below, so the wildcards do not go through SomenteNumeros.
    if (campo == ChaveAcesso || campo == CnpjEmitente) texto = Rotinas::SomenteNumeros(texto);
    QString valor = texto;
    // For the text SILVA the three partial operators give %SILVA%, SILVA% and %SILVA. The other
    // operators leave valor equal to the text.
    if (operador == 0) valor = fs("%") + texto + fs("%");
    if (operador == 1) valor = texto + fs("%");
    if (operador == 2) valor = fs("%") + texto;
    // Numbers are compared as numbers only by the operators from "=" on; as text, 100 would come
    // before 99. A partial search on a number stays a text search, because LIKE needs text on both
    // sides.
    const bool comoNumero = numerico && operador > 2;
    // The edit types upper case: the partial comparisons ignore the case of what is stored.
    const QString coluna = operador <= 2 ? fs("upper(CAST(") + fs(colunas[campo]) + fs(" AS varchar))") : fs(colunas[campo]);
    const QString valorSql = comoNumero ? fs("CAST(:VALOR_PESQUISA AS numeric)") : fs("CAST(:VALOR_PESQUISA AS varchar)");
    // Documento with "=" and 123 adds " AND N.NOTA_ENTRADA = CAST(:VALOR_PESQUISA AS numeric)" to
    // the notes query. Column and operator come from the fixed arrays, and the typed text travels
    // as a bound value.
    velmo::SubstituiTextoSQL(q, fs("/*FILTRO*/"), fs(" AND ") + coluna + fs(" ") + fs(kOperadores[operador]) + fs(" ") + valorSql);
    // The parameter exists only once the condition is in the SQL, so it is bound after the
    // replacement.
    q.ParamByName(QStringLiteral("VALOR_PESQUISA")).setValue(valor);
    return true;
}

// Rebuilds the notes query from the saved SQL, fills its parameters from the search bar and opens
// it. Unlike the other two tabs, it takes the chosen company without asking for a selection.
void TF_Nota_Entrada_Novo::pesquisaNotas() {
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->SetSql(SQLOriginalNotaEntrada);
    auto par = [this](const char* n) -> platform::db::Param& { return Q_Nota_Entrada->ParamByName(fs(n)); };
    par("CODIGO_EMPRESA").setValue(empresaEscolhida());
    par("SEQUENCIAL_NOTA_ENTRADA").setValue(QVariant());
    // The query was closed above, so refused input leaves the grid without rows instead of showing
    // the previous result.
    if (!condicaoPesquisa(*Q_Nota_Entrada, kColunasNotas)) return;
    // A typed access key names a single document, so date and situation must not hide it: the date
    // filter is lifted and all eight situation flags go out as S, whatever the boxes say.
    const bool porChave = ComboCampo->ItemIndex() == ChaveAcesso && !Word_Search->text().trimmed().isEmpty();
    par("ELIMINAR_FILTRO_DATA").setValue(porChave ? 1 : 0);
    const std::pair<const char*, CheckBox*> flags[] = {{"ABERTA", CkbAbertas},       {"DIVERGENTE", CkbDivergentes}, {"FECHADA", CkbFechadas},
                                                       {"ADVERTENCIA", CkbAdvertencia}, {"CANCELADA", CkbCanceladas},   {"DENEGADA", CkbDenegadas},
                                                       {"AG_ANALISE", ChkAgAnalise}, {"ANALISADO", ChkAnalisado}};
    for (const auto& [nome, caixa] : flags) par(nome).setValue(porChave || caixa->Checked() ? QStringLiteral("S") : QStringLiteral("N"));
    // The access key typed by the clerk is in the filter condition, not in CHAVE. CHAVE goes back
    // to 0 so that Q_Nota_EntradaBeforeOpen keeps the period block.
    chaveZero();
    const QDate hoje = velmo::RetornaDataServidor().date();
    // An empty or invalid date edit counts as today, each end on its own.
    const QDate ini = DataInicialEd->Date().isValid() ? DataInicialEd->Date() : hoje;
    const QDate fim = DataFinalEd->Date().isValid() ? DataFinalEd->Date() : hoje;
    par("DATA_INICIAL").setValue(QDateTime(ini, QTime(0, 0)));
    par("DATA_FINAL").setValue(QDateTime(fim, QTime(0, 0)));
    Q_Nota_Entrada->Open();
}

// Entry point of every search; the active tab decides which query runs. The sender matters just to
// the XML tab, where it decides on clearing the messages.
void TF_Nota_Entrada_Novo::btnLocalizaClick(QObject* sender) {
    // Restores the flag on every way out, even after an error, so a caller that sets vLimpaMemo to
    // false keeps the messages for one search and no longer.
    rtl::ScopeExit fim{[this] { vLimpaMemo = true; }};
    if (pgPrincipal->ActivePage() == tsNotasEntrada) {
        pesquisaNotas();
        return;
    }
    // The supplier-document and freight lists need one company.
    if (!empresaUnicaEscolhida()) return;
    if (pgPrincipal->ActivePage() == tsMultiCte) pesquisaMultiCTe();
    if (pgPrincipal->ActivePage() == tsImportacaoXML) pesquisaImportaXML(sender);
}

// The emission period of a document tab (an empty edit counts as today); a typed key ignores it.
void TF_Nota_Entrada_Novo::periodoEmissao(Query& q, DateEdit* inicial, DateEdit* ate) {
    const bool porChave = ComboCampo->ItemIndex() == ChaveAcesso && !Word_Search->text().trimmed().isEmpty();
    const QDate hoje = velmo::RetornaDataServidor().date();
    const QDate ini = inicial->Date().isValid() ? inicial->Date() : hoje;
    const QDate fim = ate->Date().isValid() ? ate->Date() : hoje;
    // Both dates are bound even when a key is typed; ELIMINAR_FILTRO_DATA is what tells the query
    // to pass over them.
    q.ParamByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(ini, QTime(0, 0)));
    q.ParamByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(fim, QTime(0, 0)));
    q.ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setValue(porChave ? 1 : 0);
}

// Follows the same steps as pesquisaNotas: close, restore the saved SQL, add the condition, set
// the period, open. Refused input returns before the opening and leaves the list closed.
void TF_Nota_Entrada_Novo::pesquisaMultiCTe() {
    velmo::CursorAmpulheta ampulheta;
    Q_MultiCTE->Close();
    Q_MultiCTE->SetSql(SQLOriginalMultiCTE);
    Q_MultiCTE->ParamByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).setValue(QVariant());
    if (!condicaoPesquisa(*Q_MultiCTE, kColunasMultiCTe)) return;
    periodoEmissao(*Q_MultiCTE, cxDataInicialMultiCTE, cxDataFinalMultiCTE);
    Q_MultiCTE->Open();
    FocaSePuder(grd_MultiCTE);
}

// Loads the tab just entered and limits the record buttons to the notes tab, since they act on
// notes and the other lists show other rows.
void TF_Nota_Entrada_Novo::pgPrincipalChange(QObject*) {
    auto* aba = pgPrincipal->ActivePage();
    // The supplier-document list is kept as it was once it holds rows.
    if (aba == tsNotasEntrada || aba == tsMultiCte || (aba == tsImportacaoXML && (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty())))
        btnLocalizaClick(btnLocaliza);
    const bool notas = aba == tsNotasEntrada;
    // The user's restrictions are combined with the tab here; setting the button from the tab
    // alone would give back a right that NO_Insert takes away.
    B_Novo->setEnabled(notas && !NO_Insert);
    B_Altera->setEnabled(notas);
    B_Exclui->setEnabled(notas && !NO_Delete);
    B_Filtro->setEnabled(notas);
    BtneDoc->setEnabled(notas);
}

void TF_Nota_Entrada_Novo::ComboCampoCloseUp(QObject*) {
    // Text typed for one field seldom suits another, so the text goes, and with it the emitter's
    // name found for the old code.
    Word_Search->setText(QString());
    lbEmitente->setText(QString());
    const bool emitente = ComboCampo->ItemIndex() == CodigoEmitente;
    lbEmitente->setVisible(emitente);
    btnPesquisaEmitente->setVisible(emitente);
    // A code is short, so the edit shrinks to leave room for the search button and the emitter's
    // name beside it.
    Word_Search->setFixedWidth(emitente ? 50 : 280);
    // Names are mostly known in part, so they start with "Contendo" (0); the other fields start
    // with "=" (3).
    ComboOperador->SetItemIndex(ComboCampo->ItemIndex() == NomeEmitente ? 0 : 3);
    FocaSePuder(Word_Search);
}

// Greys out filters while an access key is typed, as the searches ignore them then. The test is
// the same as in pesquisaNotas and periodoEmissao and must change together with them.
void TF_Nota_Entrada_Novo::Word_SearchChange(QObject*) {
    const bool porChave = ComboCampo->ItemIndex() == ChaveAcesso && !Word_Search->text().trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas, CkbDenegadas,
                                                      DataInicialEd, DataFinalEd, cxDataInicial, cxDataFinal, cxDataInicialMultiCTE,
                                                      cxDataFinalMultiCTE})
        w->setEnabled(!porChave);
    // These labels have no member of their own and are found by object name, so renaming one in
    // criaLista would silently leave it enabled.
    for (const char* rotulo : {"lbPeriodoEntrada", "lbSituacao", "lbPeriodoEmissao", "lbPeriodoEmissaoMultiCTE"})
        if (auto* l = findChild<Label*>(fs(rotulo))) l->setEnabled(!porChave);
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(QObject*) {
    FocaSePuder(Word_Search);
    auto& pesquisa = *velmo::F_PesquisaGlobal5Report;
    // The search window is a shared object, so its parameters are replaced whole, leaving nothing
    // from an earlier use.
    pesquisa.parametrosPesquisa = velmo::TParametrosPesquisa();
    pesquisa.parametrosPesquisa.Sql = fs(Q_PesquisaEmitente_SQL);
    // The returned list belongs to this method and is freed on leaving it. A null or empty list
    // means nothing was chosen, and the typed code stays.
    std::unique_ptr<QStringList> escolhido(pesquisa.Open());
    if (!escolhido || escolhido->isEmpty()) return;
    Word_Search->setText(escolhido->first());
    // The first value of the chosen row is the code. Setting it in the edit does not fire the exit
    // handler, so that is called here to bring up the name.
    Word_SearchExit(Word_Search);
}

void TF_Nota_Entrada_Novo::Word_SearchExit(QObject*) {
    if (ComboCampo->ItemIndex() != CodigoEmitente) return;
    const QString t = Word_Search->text().trimmed();
    bool numero = false;
    // Text that is not a whole number, empty text included, clears the name and does not reach the
    // query.
    t.toLongLong(&numero);
    lbEmitente->setText(!numero ? QString() : Sql(Q_NomeFornecedor_SQL, {{"CODIGO_FORNECEDOR", t}}).Value().toString());
}

// Keeps the current row of Q_Empresa in step with the combo, because other methods read the
// company's CNPJ and code from that row.
void TF_Nota_Entrada_Novo::posicionaEmpresa() {
    if (!Q_Empresa->Active()) return;
    const QVariant k = Combo_Empresa->KeyValue();
    // With no key, or a key that is not in the list, the first company becomes current, so readers
    // find a row whenever the list has one.
    if (k.isNull() || !Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), k)) Q_Empresa->First();
}

// Fills the XML tab below the period row: grid, colour legend and messages on the left, action
// buttons on the right. The tab must already have its vertical layout.
void TF_Nota_Entrada_Novo::criaAbaImportacaoXML() {
    auto* aba = tsImportacaoXML;
    auto* v = qobject_cast<QVBoxLayout*>(aba->layout());
    auto* corpo = new QHBoxLayout;
    v->addLayout(corpo, 1);
    auto* esquerda = new QVBoxLayout;
    corpo->addLayout(esquerda, 1);
    DS_ImportaXML = new DataSource(this, QStringLiteral("DS_ImportaXML"), Q_ImportaXML);
    grd_ImportacaoXml = new platform::ui::Grid(aba, QStringLiteral("grd_ImportacaoXml"), DS_ImportaXML);
    // Two bands have no caption; they exist to keep the document columns, the emitter's and the
    // XML columns grouped in this order.
    const int bDoc = grd_ImportacaoXml->AddBand({});
    const int bEmitente = grd_ImportacaoXml->AddBand({.Caption = fs("Emitente")});
    const int bXml = grd_ImportacaoXml->AddBand({});
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    grd_ImportacaoXml->AddColumns({
        {.Name = QStringLiteral("view_ImportacaoXmlCheck"), .Caption = QString(), .FieldName = QStringLiteral("CHECK"), .Width = 24,
         .CheckBox = true, .Band = bDoc},
        {.Caption = fs("Chave"), .FieldName = QStringLiteral("CHAVE"), .Width = 340, .Band = bDoc},
        {.Caption = fs("Emissão"), .FieldName = QStringLiteral("DTEMISSAO"), .Width = 120, .Band = bDoc},
        {.Caption = fs("Esp."), .FieldName = QStringLiteral("ESPECIE"), .Width = 40, .Band = bDoc},
        {.Caption = fs("Série"), .FieldName = QStringLiteral("SERIE"), .Width = 40, .Band = bDoc},
        {.Caption = fs("Documento"), .FieldName = QStringLiteral("NNF"), .Width = 70, .Band = bDoc},
        {.Caption = fs("Situação"), .FieldName = QStringLiteral("SITUACAO"), .Width = 90, .Band = bDoc},
        {.Caption = fs("Valor Total"), .FieldName = QStringLiteral("VALORTOTAL"), .Width = 90, .Alignment = dir, .Band = bDoc},
        {.Caption = fs("CNPJ / CPF"), .FieldName = QStringLiteral("CNPJ"), .Width = 120, .Band = bEmitente},
        {.Caption = fs("Nome Emitente"), .FieldName = QStringLiteral("NOMEEMITENTE"), .Width = 220, .Band = bEmitente},
        {.Name = QStringLiteral("view_ImportacaoXmlMdeDescricao"), .Caption = fs("MDe"), .FieldName = QStringLiteral("MDEDESCRICAO"),
         .Width = 160, .Band = bEmitente},
        {.Caption = fs("XML"), .FieldName = QStringLiteral("XML"), .Width = 40, .Band = bXml},
        {.Caption = fs("Multi Cte"), .FieldName = QStringLiteral("MULTICTE"), .Width = 60, .Band = bXml},
    });
    // Invisible columns still carry their values, so a row's state can be read from the grid
    // without being shown to the clerk.
    for (const char* oculta : {"MDE", "CADASTRADO", "EVENTO", "ARQUIVO_XML_INVALIDO", "CIENCIAOPERACAO_CONFIRMADA", "ID_MDECONSULTARETORNO", "ORIGEM_XML"})
        grd_ImportacaoXml->AddColumns({{.FieldName = fs(oculta), .Visible = false, .Band = bDoc}});
    esquerda->addWidget(grd_ImportacaoXml, 1);
    // The legend: the row colours are read from these labels.
    auto* legenda = new QHBoxLayout;
    // Makes a legend label in its colour and returns it for the matching member. Changing a colour
    // here changes the rows painted from that label as well.
    auto rotulo = [&](const char* nome, const char* texto, const QColor& cor) {
        auto* l = new Label(aba, fs(nome), fs(texto));
        SetFontColor(l, cor);
        legenda->addWidget(l);
        return l;
    };
    lblPendente = rotulo("lblPendente", "Pendente", QColor(0xFF, 0, 0));
    lblManifestadoConfirmado = rotulo("lblManifestadoConfirmado", "Manifestado e Confirmado", QColor(0, 0x80, 0));
    lblManifestadoDesconhecimento =
        rotulo("lblManifestadoDesconhecimento", "Manifestado - Desconhecimento ou Operação não realizada", QColor(0, 0, 0));
    lblXmlBaixadoAutomatico = rotulo("lblXmlBaixadoAutomatico", "XML Baixado Automático", QColor(0, 0, 0xFF));
    lblManifestado = rotulo("lblManifestado", "Manifestado", QColor(0xFF, 0, 0xFF));
    lblXmlBaixadoManual = rotulo("lblXmlBaixadoManual", "XML Baixado Manual", QColor(162, 48, 222));
    legenda->addStretch();
    esquerda->addLayout(legenda);
    // Message area for the clerk, read-only. pesquisaImportaXML clears it at the start of a search
    // unless asked to keep it.
    redtResultado = new QTextEdit(aba);
    redtResultado->setObjectName(QStringLiteral("redtResultado"));
    redtResultado->setReadOnly(true);
    redtResultado->setFixedHeight(110);
    esquerda->addWidget(redtResultado);
    auto* direita = new QVBoxLayout;
    corpo->addLayout(direita);
    btnIgnorarImportacao = new SpeedButton(aba, QStringLiteral("btnIgnorarImportacao"), fs("Ignorar"));
    btnIgnorarImportacao->setToolTip(fs("Marcar documento como \"Importação de XML ignorada\""));
    btnDesfazerIgnorarImportacao = new SpeedButton(aba, QStringLiteral("btnDesfazerIgnorarImportacao"), fs("Desfazer Ignorar"));
    btnDesfazerIgnorarImportacao->setToolTip(fs("Desmarcar documento como \"Importação de XML ignorada\""));
    // Both buttons are placed here; visibilidadeIgnorar then leaves one of them visible.
    for (auto* b : {btnIgnorarImportacao, btnDesfazerIgnorarImportacao}) {
        b->setMinimumWidth(130);
        direita->addWidget(b);
    }
    // The stretch comes before the call below, so buttons appended there end up at the bottom of
    // the column, apart from the ignore pair.
    direita->addStretch();
    criaAcoesImportacaoXML(direita);
}

// Which of the pair shows follows the box: hiding on the normal list, undoing on the hidden one.
void TF_Nota_Entrada_Novo::visibilidadeIgnorar() {
    const bool ignorados = cbExibiDocumentosImportacaoXmllgnorada->Checked();
    btnIgnorarImportacao->setVisible(!ignorados);
    btnDesfazerIgnorarImportacao->setVisible(ignorados);
}

void TF_Nota_Entrada_Novo::cbExibiDocumentosImportacaoXmllgnoradaClick(QObject* sender) {
    // The buttons follow the box even if the search stops early, for instance for want of a
    // company, or fails with an error.
    rtl::ScopeExit botoes{[this] { visibilidadeIgnorar(); }};
    btnLocalizaClick(sender);
}

// Reads the box at each opening, so a caller that opens the query without going through
// pesquisaImportaXML also gets the list the box asks for.
void TF_Nota_Entrada_Novo::Q_ImportaXMLBeforeOpen(DataSet&) {
    Q_ImportaXML->ParamByName(QStringLiteral("IGNORAR_IMPORTACAO")).setValue(cbExibiDocumentosImportacaoXmllgnorada->Checked() ? 1 : 0);
}

// Lists the supplier documents for the current company. btnLocalizaClick has checked the company
// by then, and Q_Empresa must be open on its row.
void TF_Nota_Entrada_Novo::pesquisaImportaXML(QObject* sender) {
    velmo::CursorAmpulheta ampulheta;
    // Messages survive when there is no sender or when vLimpaMemo is false, so code that refreshes
    // the list after an action can leave its results on view.
    if (vLimpaMemo && sender) redtResultado->clear();
    Q_ImportaXML->Close();
    Q_ImportaXML->SetSql(SQLOriginalImportaXML);
    // Taken from the current row of Q_Empresa, not from the combo, which is why posicionaEmpresa
    // has to run whenever the combo changes.
    Q_ImportaXML->ParamByName(QStringLiteral("CNPJ")).setValue(Q_Empresa->FieldByName(QStringLiteral("CNPJ")).AsString());
    if (!condicaoPesquisa(*Q_ImportaXML, kColunasImportaXML)) return;
    periodoEmissao(*Q_ImportaXML, cxDataInicial, cxDataFinal);
    Q_ImportaXML->Open();
    FocaSePuder(grd_ImportacaoXml);
}

void TF_Nota_Entrada_Novo::FormClose(QObject*, CloseAction&) {
    // Queries are found by name among the form's direct children, and a name that is not there is
    // passed over. A renamed query would therefore stay open without any error.
    for (const char* nome : {"Q_BuscaNFOrigem", "Q_ConfigVelmo", "Q_ConsultaNota", "Q_CNPJDestinatario", "Q_Empresa", "qryFluxoEntrada",
                             "Q_ImportaXML", "Q_MultiCTE", "Q_Nota_Entrada", "Q_NotaEntradaParametro"})
        if (auto* q = findChild<Query*>(fs(nome), Qt::FindDirectChildrenOnly)) q->Close();
}

// Shows the mark on the detail screen for imported notes. This also runs when no detail screen
// exists, hence the null test.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll(DataSet& d) {
    auto* tela = Detalhe();
    if (!tela || !d.Active()) return;
    // The emptiness test comes first so that no field is read without a row; an empty list hides
    // the mark.
    tela->imgChaveValidaSefaz->setVisible(!d.IsEmpty() && d.FieldByName(QStringLiteral("IMPORTADA")).AsInteger() == 1);
}

// Binds the current company just before the opening, or 0 when the company list is closed or
// empty.
void TF_Nota_Entrada_Novo::Q_ParametrosEDocBeforeOpen(DataSet&) {
    Q_ParametrosEDoc->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() : QVariant(0));
}

// Gives callers a reference they can use without a null test. The pointer is null when the
// registry had no such screen or when FormCreate found this screen disabled.
Form& TF_Nota_Entrada_Novo::DadosXML() {
    if (!dadosXml_) {
        ScreenRegistry::NotAvailable();
        // Abort has to leave the method by an exception; if it came back, the line below would use
        // a null pointer.
        rtl::Abort();
    }
    return *dadosXml_;
}

// Has to run before anyone asks the registry for this screen by name. The factory ignores the
// parent it is offered and creates the form without one, so the parent does not delete it.
void RegistraNotaEntradaLista() {
    ScreenRegistry::Register(
        {QStringLiteral("TF_Nota_Entrada_Novo"), [](Form*) -> Form* { return Form::Create<TF_Nota_Entrada_Novo>(nullptr); }, ModalRule::Modal, {}});
}

}  // namespace purchase
