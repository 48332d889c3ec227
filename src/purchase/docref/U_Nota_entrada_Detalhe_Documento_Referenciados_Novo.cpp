/*
 * Builds and drives the dialog in which one document referenced by a purchase note is entered,
 * with a tab for each kind: entry note, outgoing note, cattle reception, producer note and CT-e.
 * FormShow picks the tab from the row's links and then from the note's document type. A search
 * button goes through b_pesquisaClick, which writes the chosen value into the row and calls the
 * edit's exit handler, so typed and searched values are completed from the database by the same
 * code. Enter handlers keep the old value in shared members such as seq_anterior and result, which
 * belong to the edit entered last. The note dialog has to be open, since its header supplies the
 * search parameters.
 */
#include "purchase/docref/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/docref/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo_SQL.h"

namespace purchase::docref {

using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {

// Captions carry accents, as in "Série", so they are decoded as UTF-8; component and column names
// are plain ASCII and go through fromLatin1.
QString u(const char* t) { return QString::fromUtf8(t); }
constexpr int kF3 = Qt::Key_F3;

}  // namespace

using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Creates the controls tab by tab and wires the handlers afterwards, since the handlers and the F3
// links need the edit and button pointers to exist. Nothing here reads the row: that waits for
// FormShow.
Dialogo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(Form* owner)
    : purchase::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(owner) {
    setObjectName(QStringLiteral("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"));
    setWindowTitle(u("Detalhes Documentos Relacionados"));
    resize(640, 320);
    // Starts without a dataset. The data controls below bind to this source by column name, so the
    // constructor needs no open table.
    ListSource = new DataSource(this, QStringLiteral("ds_DocumentosRelacionados"), nullptr);
    // Created but not opened here; FormShow opens it when the note's document type is "NP", where
    // the model list is needed.
    Q_modeloDocumentoFiscal = velmo::CriaConsulta(this, "Q_modeloDocumentoFiscal", Q_modeloDocumentoFiscal_SQL);
    auto* ds_modelo = new DataSource(this, QStringLiteral("ds_modeloDocumentoFiscal"), Q_modeloDocumentoFiscal);
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    pc_Notas = new PageControl(Panel_Client, QStringLiteral("pc_Notas"));
    v->addWidget(pc_Notas);
    ts_nota_entrada = pc_Notas->AddPage(QStringLiteral("ts_nota_entrada"), u("Nota Entrada"));
    ts_nota_saida = pc_Notas->AddPage(QStringLiteral("ts_nota_saida"), u("Nota Saída"));
    TabNFP = pc_Notas->AddPage(QStringLiteral("TabNFP"), u("Recebimento de Gado"));
    TabNP = pc_Notas->AddPage(QStringLiteral("TabNP"), u("Nota Fiscal Produtor"));
    TabCTe = pc_Notas->AddPage(QStringLiteral("TabCTe"), u("CT-e"));

    // Each tab is a grid of caption, control and search button lines.
    QGridLayout* g = nullptr;
    // The lambdas below share aba, g and linha by reference. inicia has to run before the others
    // on each tab, and the caller advances linha itself, which lets a caption, an edit, a button
    // and a text land on the same line.
    QWidget* aba = nullptr;
    int linha = 0;
    const auto inicia = [&](TabSheet* t) {
        aba = t;
        g = new QGridLayout(t);
        linha = 0;
    };
    const auto rotulo = [&](const char* t) {
        auto* l = new Label(aba, {}, u(t));
        g->addWidget(l, linha, 0);
        return l;
    };
    // With leitura set, the edit is disabled: its column is filled by the exit handlers from the
    // document found, not typed.
    const auto edit = [&](const char* nome, const char* coluna, bool leitura = false) {
        auto* e = new DBEdit(aba, QString::fromLatin1(nome), ListSource, QString::fromLatin1(coluna));
        g->addWidget(e, linha, 1);
        if (leitura) e->setEnabled(false);
        return e;
    };
    const auto busca = [&](const char* nome) {
        auto* b = new SpeedButton(aba, QString::fromLatin1(nome), QStringLiteral("..."));
        b->setFixedWidth(24);
        g->addWidget(b, linha, 2);
        return b;
    };
    const auto texto = [&](const char* nome, const char* coluna) {
        auto* t = new DBText(aba, QString::fromLatin1(nome), ListSource, QString::fromLatin1(coluna));
        t->setMinimumWidth(200);
        g->addWidget(t, linha, 3);
        return t;
    };
    const auto fim = [&] { g->setRowStretch(linha, 1); };

    inicia(ts_nota_entrada);
    rotulo("CNPJ");
    edt_fornecedor_cliente_ne = edit("edt_fornecedor_cliente_ne", "CODIGO_FORNECEDOR");
    b_fornecedor_cliente_ne = busca("b_fornecedor_cliente_ne");
    DBTextFornClienteEntrada = texto("DBTextFornClienteEntrada", "CLIENTE_FORNECEDOR");
    ++linha;
    rotulo("Nota");
    edt_numero_nota_ne = edit("edt_numero_nota_ne", "NUMERO_DOCUMENTO");
    b_numero_nota_ne = busca("b_numero_nota_ne");
    ++linha;
    rotulo("Série");
    edt_serie_ne = edit("edt_serie_ne", "SERIE", true);
    ++linha;
    rotulo("Espécie");
    edt_especie_ne = edit("edt_especie_ne", "ESPECIE", true);
    ++linha;
    rotulo("Chave de Acesso");
    DBEditChaveAcessoNE = edit("DBEditChaveAcessoNE", "CHAVE_ACESSO", true);
    ++linha;
    rotulo("Data Entrada");
    DBTextDataEntrada = texto("DBTextDataEntrada", "DATA_ENTRADA");
    ++linha;
    // The caption is kept in a member, unlike the others, because FormShow hides it together with
    // its edit when the note is not shared out by hand.
    lblValorRateio = rotulo("Valor Rateio");
    DBEditValorRateio = edit("DBEditValorRateio", "VALOR_RATEIO");
    ++linha;
    fim();

    inicia(ts_nota_saida);
    rotulo("Romaneio");
    edt_romaneio_ns = edit("edt_romaneio_ns", "SEQUENCIAL_ROMANEIO");
    b_romaneio_ns = busca("b_romaneio_ns");
    ++linha;
    rotulo("Nº Nota");
    edt_numero_nota_ns = edit("edt_numero_nota_ns", "NUMERO_DOCUMENTO");
    b_numero_nota_ns = busca("b_numero_nota_ns");
    // Not bound to a column: edt_numero_nota_nsExit writes the name read with the note here, and
    // every handler that drops the note has to blank it by hand.
    txt_numero_documento_ns = new Label(aba, QStringLiteral("txt_numero_documento_ns"), QString());
    g->addWidget(txt_numero_documento_ns, linha, 3);
    ++linha;
    rotulo("Série");
    edt_serie_ns = edit("edt_serie_ns", "SERIE", true);
    ++linha;
    rotulo("Espécie");
    edt_especie_ns = edit("edt_especie_ns", "ESPECIE", true);
    ++linha;
    rotulo("Chave de Acesso");
    dbeditChaveAcessoNS = edit("dbeditChaveAcessoNS", "CHAVE_ACESSO", true);
    ++linha;
    fim();

    inicia(TabNFP);
    rotulo("Fornecedor");
    edtforn = edit("edtforn", "CODIGO_FORNECEDOR");
    B_FORN = busca("B_FORN");
    DBTextFornecedor = texto("DBTextFornecedor", "DESCRICAO_FORNECEDOR");
    ++linha;
    rotulo("Nota");
    EDTnfp = edit("EDTnfp", "ID_NOTA_FISCAL_PRODUTOR");
    BT_NFP = busca("BT_NFP");
    DBTextNotaFP = texto("DBTextNotaFP", "DESCRICAO_NOTA");
    ++linha;
    rotulo("Série");
    edtSerie = edit("edtSerie", "SERIE", true);
    ++linha;
    rotulo("Valor");
    Editvalor = edit("Editvalor", "VALOR_TOTAL", true);
    ++linha;
    rotulo("Recebimento");
    edtRecebimento = edit("edtRecebimento", "ID_RECEBIMENTO_GADO");
    b_recebimento = busca("b_recebimento");
    DBTextValor = texto("DBTextValor", "VALOR_FRETE");
    ++linha;
    fim();

    inicia(TabNP);
    rotulo("Modelo Documento Fiscal");
    DBLookupComboBox1 = new DBLookupComboBox(aba, QStringLiteral("DBLookupComboBox1"), ListSource, QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL"));
    DBLookupComboBox1->ListSource = ds_modelo;
    DBLookupComboBox1->KeyField = QStringLiteral("MODELO_DOCUMENTO_FISCAL");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO_DOCUMENTO_FISCAL");
    g->addWidget(DBLookupComboBox1, linha++, 1, 1, 3);
    rotulo("Espécie");
    DBComboBox1 = new DBComboBox(aba, QStringLiteral("DBComboBox1"), ListSource, QStringLiteral("ESPECIE"));
    DBComboBox1->addItems({QStringLiteral("NF"), QStringLiteral("NFe"), QStringLiteral("NFP")});
    // Never chosen by the clerk: DBLookupComboBox1CloseUp sets the species from the fiscal
    // document model.
    DBComboBox1->setEnabled(false);
    g->addWidget(DBComboBox1, linha++, 1);
    rotulo("Chave de Acesso");
    DBEdit10ChaveAcesso = edit("DBEdit10ChaveAcesso", "CHAVE_ACESSO");
    ++linha;
    rotulo("Número");
    DBEdit1 = edit("DBEdit1", "NUMERO_DOCUMENTO");
    DBEdit1->SetMaxLength(9);
    ++linha;
    rotulo("Série / Sub-Série");
    DBEdit8 = edit("DBEdit8", "SERIE");
    DBEdit8->SetCharCase(CharCase::Upper);
    ++linha;
    rotulo("Pecuarista");
    DBEdit2 = edit("DBEdit2", "CODIGO_ENTIDADE");
    SpeedButton3 = busca("SpeedButton3");
    SpeedButton3->setToolTip(u("Pesquisa Proprietários"));
    DBText1 = texto("DBText1", "CLIENTE_FORNECEDOR");
    ++linha;
    rotulo("Propriedade Rural");
    DBEdit3 = edit("DBEdit3", "NP_ID_PROPRIEDADE_RURAL");
    SpeedButton12 = busca("SpeedButton12");
    SpeedButton12->setToolTip(u("Pesquisa Propriedades Rurais"));
    DBText2 = texto("DBText2", "DESC_PROPRIEDADE_RURAL");
    ++linha;
    rotulo("Data Emissão");
    AdrockDBDateTimeEdit2 = new DBDateEdit(aba, QStringLiteral("AdrockDBDateTimeEdit2"), ListSource, QStringLiteral("DATA_EMISSAO"));
    g->addWidget(AdrockDBDateTimeEdit2, linha++, 1);
    fim();

    inicia(TabCTe);
    rotulo("CT-e");
    edtNumeroCTe = edit("edtNumeroCTe", "ID_CTE");
    spbBuscaCTe = busca("spbBuscaCTe");
    ++linha;
    rotulo("Espécie");
    edtEspecieCTe = edit("edtEspecieCTe", "ESPECIE", true);
    ++linha;
    rotulo("Série");
    edtSerieCTe = edit("edtSerieCTe", "SERIE", true);
    ++linha;
    rotulo("Chave de Acesso");
    edtChaveAcessoCTe = edit("edtChaveAcessoCTe", "CHAVE_ACESSO", true);
    ++linha;
    rotulo("Data Emissão");
    dbTextDataEmissao = texto("dbTextDataEmissao", "DATA_EMISSAO");
    ++linha;
    fim();

    // The handlers of the interface, and F3 on an edit clicks its search button, enabled or not.
    const auto f3 = [](DBEdit* e, SpeedButton* b) {
        e->OnKeyDown = [b](QObject*, int& k, Qt::KeyboardModifiers) {
            if (k == kF3) b->Click();
        };
    };
    pc_Notas->OnChange = [this](QObject* s) { pc_NotasChange(s); };
    b_fornecedor_cliente_ne->OnClick = [this](QObject* s) { b_fornecedor_cliente_neClick(s); };
    b_numero_nota_ne->OnClick = [this](QObject* s) { b_numero_nota_neClick(s); };
    edt_fornecedor_cliente_ne->OnEnter = [this](QObject* s) { edt_fornecedor_cliente_neEnter(s); };
    edt_fornecedor_cliente_ne->OnExit = [this](QObject* s) { edt_fornecedor_cliente_neExit(s); };
    edt_numero_nota_ne->OnEnter = [this](QObject* s) { edt_numero_nota_neEnter(s); };
    edt_numero_nota_ne->OnExit = [this](QObject* s) { edt_numero_nota_neExit(s); };
    f3(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne);
    f3(edt_numero_nota_ne, b_numero_nota_ne);
    b_romaneio_ns->OnClick = [this](QObject* s) { b_romaneio_nsClick(s); };
    b_numero_nota_ns->OnClick = [this](QObject* s) { b_numero_nota_nsClick(s); };
    edt_romaneio_ns->OnEnter = [this](QObject* s) { edt_romaneio_nsEnter(s); };
    edt_romaneio_ns->OnExit = [this](QObject* s) { edt_romaneio_nsExit(s); };
    edt_numero_nota_ns->OnEnter = [this](QObject* s) { edt_numero_nota_nsEnter(s); };
    edt_numero_nota_ns->OnExit = [this](QObject* s) { edt_numero_nota_nsExit(s); };
    f3(edt_romaneio_ns, b_romaneio_ns);
    f3(edt_numero_nota_ns, b_numero_nota_ns);
    B_FORN->OnClick = [this](QObject* s) { B_FORNClick(s); };
    BT_NFP->OnClick = [this](QObject* s) { BT_NFPClick(s); };
    b_recebimento->OnClick = [this](QObject* s) { b_recebimentoClick(s); };
    edtforn->OnExit = [this](QObject* s) { edtfornExit(s); };
    EDTnfp->OnExit = [this](QObject* s) { EDTnfpExit(s); };
    edtRecebimento->OnExit = [this](QObject* s) { edtRecebimentoExit(s); };
    f3(edtforn, B_FORN);
    f3(EDTnfp, BT_NFP);
    f3(edtRecebimento, b_recebimento);
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton12->OnClick = [this](QObject* s) { SpeedButton12Click(s); };
    DBEdit2->OnEnter = [this](QObject* s) { DBEdit2Enter(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    f3(DBEdit2, SpeedButton3);
    f3(DBEdit3, SpeedButton12);
    // Choosing a model and leaving the list both run the same handler, so it has to give the same
    // result when repeated on an unchanged model.
    DBLookupComboBox1->OnClick = [this](QObject* s) { DBLookupComboBox1CloseUp(s); };
    DBLookupComboBox1->OnExit = [this](QObject* s) { DBLookupComboBox1CloseUp(s); };
    spbBuscaCTe->OnClick = [this](QObject* s) { spbBuscaCTeClick(s); };
    edtNumeroCTe->OnEnter = [this](QObject* s) { edtNumeroCTeEnter(s); };
    edtNumeroCTe->OnExit = [this](QObject* s) { edtNumeroCTeExit(s); };
    f3(edtNumeroCTe, spbBuscaCTe);
    // FormShow hangs on OnShow so that B_NovoClick can run it again for the next row while the
    // dialog stays open.
    OnShow = [this](QObject* s) { FormShow(s); };
}

// Gives the open note dialog, or aborts the running action without a message when there is none.
// Callers can therefore use the reference without a test of their own.
purchase::TF_Nota_Entrada_Detalhe_Novo& Dialogo::nota() const {
    if (!purchase::F_Nota_Entrada_Detalhe_Novo.Assigned()) rtl::Abort();
    return *purchase::F_Nota_Entrada_Detalhe_Novo;
}

// Uses MainTable without a null test, so code that may run before a table is attached, such as
// FormShow and limparCampos, checks that first.
platform::db::Field& Dialogo::campo(const char* nome) const { return MainTable->FieldByName(QString::fromLatin1(nome)); }

QVariant Dialogo::cabecalho(const char* nome) const { return nota().Campo(nome).Value(); }

// Reads the header column that the note's DBEdit1 is bound to at this moment, rather than a fixed
// column name. The outgoing note and load queries take the result as CODIGO_FORNECEDOR.
QVariant Dialogo::parte() const {
    auto& n = nota();
    return n.MainTable->FieldByName(n.DBEdit1->DataField).Value();
}

// Translates the active tab into the same two-letter codes that FormShow compares with
// TIPO_DOCUMENTOS_RELACIONADOS. The entry note is the fallback, so "NE" is also the answer when no
// tab is active.
QString Dialogo::PaginaAtiva() const {
    TabSheet* a = pc_Notas->ActivePage();
    if (a == ts_nota_saida) return QStringLiteral("NS");
    if (a == TabNFP) return QStringLiteral("RG");
    if (a == TabNP) return QStringLiteral("NP");
    if (a == TabCTe) return QStringLiteral("CT");
    return QStringLiteral("NE");
}

// Leaves one tab visible and active. FormShow calls it with mostrando_ raised; without that flag,
// a tab change set off here would reach limparCampos and empty the row.
void Dialogo::mostraSo(TabSheet* aba) {
    for (TabSheet* t : pc_Notas->Pages()) t->SetTabVisible(t == aba);
    pc_Notas->SetActivePage(aba);
}

void Dialogo::habilita(std::initializer_list<QWidget*> controles, bool sim) {
    for (QWidget* w : controles) w->setEnabled(sim);
}

// The producer note and CT-e tabs have no entry in this choice, so on them the focus stays where
// it is.
void Dialogo::focaPrimeiro() {
    TabSheet* a = pc_Notas->ActivePage();
    QWidget* primeiro = a == ts_nota_entrada ? edt_fornecedor_cliente_ne : a == ts_nota_saida ? edt_romaneio_ns : a == TabNFP ? edtforn : nullptr;
    if (primeiro) FocaSePuder(primeiro);
}

// ---- Show, tab change, new and save.

void Dialogo::FormShow(QObject* sender) {
    // Tabs hidden and shown here are no switch of the clerk's: the row keeps what it holds.
    rtl::FlagUp mostrando{mostrando_};
    FirstTabField = nullptr;
    TF_DetailGrid5::FormShow(sender);
    // Reset on every show, so a flag raised by an earlier save cannot close the dialog after the
    // next one.
    fecharAposGravar_ = false;
    if (!MainTable) return;
    for (TabSheet* t : pc_Notas->Pages()) t->SetTabVisible(false);
    // The tab is settled in two passes. Steps 1 and 2 go by the row, step 3 by the note's document
    // type, and step 3 wins. With a type that is none of the five codes, a new row keeps the
    // entry, outgoing and cattle tabs visible, and a saved row keeps the tab its links point to.
    const QString tipo = cabecalho("TIPO_DOCUMENTOS_RELACIONADOS").toString();
    const bool novo = MainTable->State() == DataSetState::Insert;
    // A link column counts as empty when it is null and also when it holds 0.
    const auto temChave = [this](const char* c) { return !campo(c).IsNull() && campo(c).AsInteger() != 0; };
    // 1.
    if (!novo) {
        // The links tell what a saved row refers to. For example, NOTA_ENTRADA_RELACIONADA = 0 and
        // NOTA_SAIDA_RELACIONADA = 120 give entrada false and saida true, so the outgoing note tab
        // is shown. A row with both links matches none of the first three cases.
        const bool produtor = !campo("ID_NOTA_FISCAL_PRODUTOR").IsNull(), entrada = temChave("NOTA_ENTRADA_RELACIONADA"),
                   saida = temChave("NOTA_SAIDA_RELACIONADA");
        if (produtor && !entrada && !saida) {
            mostraSo(TabNFP);
            habilita({B_Grava, B_Novo}, true);
        } else if (saida && !entrada) {
            // A referenced outgoing note is only viewed.
            mostraSo(ts_nota_saida);
            habilita({B_Grava, B_Novo, edt_romaneio_ns, edt_numero_nota_ns, b_romaneio_ns, b_numero_nota_ns}, false);
        } else if (entrada && !saida) {
            mostraSo(ts_nota_entrada);
            // The document itself can no longer be exchanged, but B_Grava and DBEditValorRateio
            // are left out of the list, so this branch does not stop the clerk from changing the
            // shared value and saving it.
            habilita({B_Novo, edt_fornecedor_cliente_ne, edt_numero_nota_ne, b_fornecedor_cliente_ne, b_numero_nota_ne}, false);
        } else if (tipo == QLatin1String("NP")) {
            mostraSo(TabNP);
            habilita({B_Grava, B_Novo}, true);
        }
    } else {
        // 2.
        for (TabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP}) t->SetTabVisible(true);
        // Undoes the disabling done above for a saved row, because the same controls serve the
        // next new row when B_NovoClick runs this method again.
        habilita({B_Grava, B_Novo, edt_romaneio_ns, edt_numero_nota_ns, edt_fornecedor_cliente_ne, edt_numero_nota_ne, DBEditValorRateio,
                  b_romaneio_ns, b_numero_nota_ns, b_fornecedor_cliente_ne, b_numero_nota_ne},
                 true);
        for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE",
                              "CHAVE_ACESSO", "ESPECIE"})
            campo(c).Clear();
    }
    // 3.
    if (tipo == QLatin1String("NE")) {
        mostraSo(ts_nota_entrada);
        // The shared value is asked for only when the header has RATEIO_MANUAL = 1; otherwise
        // caption and edit are both hidden.
        const bool rateio = nota().Campo("RATEIO_MANUAL").AsInteger() == 1;
        lblValorRateio->setVisible(rateio);
        DBEditValorRateio->setVisible(rateio);
    } else if (tipo == QLatin1String("NS")) {
        mostraSo(ts_nota_saida);
    } else if (tipo == QLatin1String("RG")) {
        mostraSo(TabNFP);
    } else if (tipo == QLatin1String("CT")) {
        mostraSo(TabCTe);
    } else if (tipo == QLatin1String("NP")) {
        mostraSo(TabNP);
        // Closed first so that Open runs the query again instead of keeping the rows of an earlier
        // show.
        Q_modeloDocumentoFiscal->Close();
        Q_modeloDocumentoFiscal->Open();
        // First value for the comparison in DBEdit2Exit: a new row whose cattle farmer equals the
        // note's gets no proposed property. DBEdit2Enter replaces it with the row's code as soon
        // as that edit gets the focus.
        vPecuaristaOld = CODIGO_PECUARISTA_NOTA;
        if (novo) {
            // Takes the day from the server and not from the workstation clock. A null QTime with
            // a valid date becomes midnight, so the column holds the bare day.
            campo("DATA_EMISSAO").SetValue(QDateTime(velmo::RetornaDataServidor().date(), QTime()));
            // The three defaults have to agree with the table in DBLookupComboBox1CloseUp: model 4
            // gives "NFP", and a model other than 5 has no access key, hence the disabled edit.
            campo("NP_MODELO_DOCUMENTO_FISCAL").SetValue(4);
            campo("ESPECIE").SetValue(QStringLiteral("NFP"));
            DBEdit10ChaveAcesso->setEnabled(false);
        } else {
            DBEdit10ChaveAcesso->setEnabled(campo("ESPECIE").AsString() == QLatin1String("NFe"));
            // DBLookupComboBox1CloseUp ignores a row that is not being edited, so a saved row is
            // put into edit state here for a change of model to take effect.
            if (!MainTable->Editing()) MainTable->Edit();
        }
    }
    // 4.
    focaPrimeiro();
    // Runs last, so that it finds the row with the clearing and the defaults above already in
    // place.
    lembraMostrado();
}

void Dialogo::pc_NotasChange(QObject*) {
    if (!mostrando_) limparCampos();
}

// Empties the row when the clerk switches tabs, because the tabs share columns such as
// NUMERO_DOCUMENTO and SERIE and the values of one kind would otherwise appear under another. A
// row that is not being edited is left alone.
void Dialogo::limparCampos() {
    if (!MainTable || !MainTable->Editing()) return;
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO",
                          "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR", "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR",
                          "DATA_ENTRADA", "ID_CTE"})
        campo(c).Clear();
    // These two are members of the dialog, not columns, so they have to be dropped separately or
    // the row would keep a link to the document of the tab just left.
    nota_entrada_relacionada = QVariant();
    nota_saida_relacionada = QVariant();
}

// Saves the current row and starts the next. ExecutaOnExit comes before Grava because the exit
// handlers complete the row, for instance with series and access key, and a number still being
// typed has to be resolved before it is written.
void Dialogo::B_NovoClick(QObject* sender) {
    focaPrimeiro();
    ExecutaOnExit();
    Grava();
    // A whole load was referenced: its rows are written, the dialog has nothing more to add.
    if (fecharAposGravar_) {
        Close();
        return;
    }
    // Dropped before Novo because a fresh row does not reset members of the dialog; the next
    // document would otherwise start with the link of the one just saved.
    nota_entrada_relacionada = QVariant();
    nota_saida_relacionada = QVariant();
    Novo();
    // The dialog is already visible, so the set-up of tabs, enabled controls and defaults is run
    // by hand for the new row.
    if (OnShow) OnShow(sender);
}

void Dialogo::B_GravaClick(QObject* sender) { TF_DetailGrid5::B_GravaClick(sender); }

// Common path of the search buttons. The chosen value stays in result as well as in the edit's
// column, and sender is handed to the exit handler, which may use it to tell a search from typing.
// A search that returns null clears the column and ends there, without calling the exit handler.
void Dialogo::b_pesquisaClick(DBEdit* edt_resultado, const char* sql, const std::vector<std::pair<const char*, QVariant>>& valores,
                              int return_field, QObject* sender, int campoPadrao, int operadorPadrao) {
    sql_busca = QString::fromUtf8(sql);
    result = velmo::PesquisaPalavras2(sql, valores, return_field, campoPadrao, operadorPadrao);
    auto& f = MainTable->FieldByName(edt_resultado->DataField);
    // Needed before both outcomes, since clearing the column is a write just as setting it is.
    if (!MainTable->Editing()) MainTable->Edit();
    if (result.isNull()) {
        f.Clear();
        return;
    }
    f.SetValue(result);
    // Called directly because the exit handler is what fills the remaining columns, and the focus
    // may still be in the edit, so no exit event would come by itself.
    if (edt_resultado->OnExit) edt_resultado->OnExit(sender);
}

// ---- Entry note.

void Dialogo::b_fornecedor_cliente_neClick(QObject* sender) {
    // The focus goes to the edit before the search so that its enter handler records the old CNPJ.
    // The exit handler called after the search compares against that value; the other search
    // buttons follow the same order.
    FocaSePuder(edt_fornecedor_cliente_ne);
    b_pesquisaClick(edt_fornecedor_cliente_ne, PesquisaCnpjEntrada_SQL, {}, 2, sender);
}

void Dialogo::edt_fornecedor_cliente_neEnter(QObject*) {
    cgc_anterior = edt_fornecedor_cliente_ne->text();
    result = QVariant();
}

// Acts only on a changed CNPJ. The note columns are cleared because the note named there was found
// under the former CNPJ, and the party name is looked up again unless the new value is blank.
void Dialogo::edt_fornecedor_cliente_neExit(QObject*) {
    cgc_atual = campo("CODIGO_FORNECEDOR").AsString();
    if (cgc_atual == cgc_anterior) return;
    campo("CLIENTE_FORNECEDOR").SetValue(QString());
    for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) campo(c).Clear();
    if (!cgc_atual.trimmed().isEmpty())
        campo("CLIENTE_FORNECEDOR").SetValue(Sql(NomeDoCnpj_SQL, {{"CGC", cgc_atual.trimmed()}}).Value());
    // Moves the old value along, so a second exit without a new enter does not clear a note that
    // has been filled in meanwhile.
    cgc_anterior = cgc_atual;
}

void Dialogo::b_numero_nota_neClick(QObject* sender) {
    FocaSePuder(edt_numero_nota_ne);
    b_pesquisaClick(edt_numero_nota_ne, PesquisaNotaEntrada_SQL,
                    {{"CGC", campo("CODIGO_FORNECEDOR").AsString().trimmed()}, {"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}},
                    5, sender);
}

// With result emptied here, a value found in it at exit can only have come from the search button;
// null means that the number was typed.
void Dialogo::edt_numero_nota_neEnter(QObject*) {
    seq_anterior = edt_numero_nota_ne->text();
    result = QVariant();
}

// Works in three steps: read the number, find the key of a typed one, then fill the row from that
// key. Say seq_anterior is "" and the clerk types 1234: result is null, the lookup returns
// Sequencial 900, nota_entrada_relacionada becomes 900 and the note is read by it. After a search
// result already holds the key, so the lookup is skipped.
void Dialogo::edt_numero_nota_neExit(QObject*) {
    // 1.
    seq_atual = campo("NUMERO_DOCUMENTO").AsString();
    // 2.
    if (result.isNull() && !seq_atual.trimmed().isEmpty()) {
        Sql busca(Q_BuscaNota_SQL, {{"CGC", campo("CODIGO_FORNECEDOR").AsString().trimmed()},
                                    {"NOTA_ENTRADA", seq_atual.trimmed()},
                                    {"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
        auto& q = busca.Open();
        if (!q.IsEmpty()) result = q.FieldByName(QStringLiteral("Sequencial")).Value();
    }
    // 3.
    if (seq_atual == seq_anterior) return;
    // The link is stored before the null test, so a number that matches no note also removes the
    // link to the previous one.
    nota_entrada_relacionada = result;
    if (result.isNull()) {
        for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) campo(c).Clear();
        return;
    }
    Sql leitura(LeNotaEntrada_SQL, {{"SEQUENCIAL", result}});
    auto& n = leitura.Open();
    if (n.IsEmpty()) return;
    const auto le = [&n](const char* c) { return n.FieldByName(QString::fromLatin1(c)).Value(); };
    campo("CODIGO_FORNECEDOR").SetValue(le("CGC"));
    // Kept in step with the CNPJ written here; otherwise edt_fornecedor_cliente_neExit could take
    // it for a change and clear the note columns just filled.
    cgc_anterior = campo("CODIGO_FORNECEDOR").AsString();
    campo("CLIENTE_FORNECEDOR").SetValue(le("RAZAO_SOCIAL"));
    // After a search the column holds the key that b_pesquisaClick put there. With key 900 and
    // note number 1234, this line turns 900 into 1234, the number the clerk knows.
    campo("NUMERO_DOCUMENTO").SetValue(n.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString());
    campo("SERIE").SetValue(le("SERIE"));
    campo("ESPECIE").SetValue(le("ESPECIE"));
    campo("CHAVE_ACESSO").SetValue(le("CHAVE_ACESSO"));
    campo("DATA_ENTRADA").SetValue(le("DATA_ENTRADA"));
    // Remembers the number as it now stands in the row, so leaving the edit again does not read
    // the same note twice.
    seq_anterior = campo("NUMERO_DOCUMENTO").AsString();
}

// ---- Outgoing note and load.

void Dialogo::b_romaneio_nsClick(QObject* sender) {
    FocaSePuder(edt_romaneio_ns);
    b_pesquisaClick(edt_romaneio_ns, PesquisaRomaneio_SQL, {{"CODIGO_FORNECEDOR", parte()}}, 1, sender);
}

void Dialogo::edt_romaneio_nsEnter(QObject*) { rom_anterior = edt_romaneio_ns->text(); }

// Checks the load before comparing it with the old value, so an unchanged load is tested again
// against the note's present party. A blank load skips the check, and a query result of null or 0
// counts as a refusal. Abort then also stops the action that ran this handler, so it does not go
// on with a refused load.
void Dialogo::edt_romaneio_nsExit(QObject*) {
    rom_atual = campo("SEQUENCIAL_ROMANEIO").AsString().trimmed();
    if (!rom_atual.isEmpty() &&
        Sql(RomaneioDaParte_SQL, {{"CODIGO_FORNECEDOR", parte()}, {"SEQUENCIAL_ROMANEIO", rom_atual}}).Value().toLongLong() == 0) {
        MessageDlg(u("O Romaneio informado não foi transportado pela transportadora informada na nota ") + QStringLiteral("\n") +
                       u("ou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!"),
                   MsgDlgType::mtError, mbOK);
        campo("SEQUENCIAL_ROMANEIO").Clear();
        FocaSePuder(edt_romaneio_ns);
        rtl::Abort();
    }
    if (rom_atual == rom_anterior) return;
    // The note belonged to the former load, so its columns, the name beside it and the link go
    // together.
    for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE"}) campo(c).Clear();
    txt_numero_documento_ns->setText(QString());
    nota_saida_relacionada = QVariant();
    rom_anterior = rom_atual;
}

void Dialogo::b_numero_nota_nsClick(QObject* sender) {
    FocaSePuder(edt_numero_nota_ns);
    // Takes the load from the row, or the text of the edit when the column is still null, so a
    // load just typed already narrows the search.
    const QString romaneio =
        !campo("SEQUENCIAL_ROMANEIO").IsNull() ? campo("SEQUENCIAL_ROMANEIO").AsString() : edt_romaneio_ns->text().trimmed();
    // The button itself is passed as sender, whoever called: edt_numero_nota_nsExit compares
    // against it to know that result holds a key and not a typed number.
    b_pesquisaClick(edt_numero_nota_ns, PesquisaNotaSaida_SQL,
                    {{"SEQUENCIAL_ROMANEIO", romaneio},
                     {"CODIGO_FORNECEDOR", parte()},
                     {"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}},
                    6, b_numero_nota_ns);
    (void)sender;
}

void Dialogo::edt_numero_nota_nsEnter(QObject*) { seq_anterior = edt_numero_nota_ns->text(); }

// Serves two kinds of value. A typed number 555 is copied to result and read with POR_CHAVE = 0. A
// search that returned key 88 leaves 88 in result, reads it with POR_CHAVE = 1, and the column,
// which holds 88 for a moment, then receives the note's number.
void Dialogo::edt_numero_nota_nsExit(QObject* sender) {
    seq_atual = campo("NUMERO_DOCUMENTO").AsString().trimmed();
    const bool daBusca = sender == b_numero_nota_ns;
    // A search is never skipped as unchanged: a chosen key 88 may read the same as an old note
    // number "88" and still name another note.
    if (seq_atual == seq_anterior && !daBusca) return;
    if (!daBusca) result = seq_atual.isEmpty() ? QVariant() : QVariant(seq_atual);
    if (result.isNull()) {
        for (const char* c : {"SERIE", "ESPECIE"}) campo(c).Clear();
        txt_numero_documento_ns->setText(QString());
        nota_saida_relacionada = QVariant();
        return;
    }
    const QString romaneio =
        !campo("SEQUENCIAL_ROMANEIO").IsNull() ? campo("SEQUENCIAL_ROMANEIO").AsString() : edt_romaneio_ns->text().trimmed();
    Sql leitura(LeNotaSaida_SQL, {{"POR_CHAVE", daBusca ? 1 : 0},
                                  {"VALOR", result},
                                  {"SEQUENCIAL_ROMANEIO", romaneio},
                                  {"CODIGO_FORNECEDOR", parte()},
                                  {"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}});
    auto& n = leitura.Open();
    // What was chosen before goes with the number that no longer names it.
    nota_saida_relacionada = QVariant();
    if (n.IsEmpty()) return;
    const auto le = [&n](const char* c) { return n.FieldByName(QString::fromLatin1(c)).Value(); };
    nota_saida_relacionada = le("SEQUENCIAL_NOTA_SAIDA");
    // A load of 0 or null in the note read does not overwrite the one the clerk entered.
    if (n.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger() > 0) campo("SEQUENCIAL_ROMANEIO").SetValue(le("SEQUENCIAL_ROMANEIO"));
    campo("NUMERO_DOCUMENTO").SetValue(n.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString());
    campo("SERIE").SetValue(le("SERIE"));
    campo("ESPECIE").SetValue(le("ESPECIE"));
    campo("CHAVE_ACESSO").SetValue(le("CHAVE_ACESSO"));
    txt_numero_documento_ns->setText(n.FieldByName(QStringLiteral("NOME")).AsString());
    seq_anterior = campo("NUMERO_DOCUMENTO").AsString();
    // The load may have just been written by this handler, so its old value follows; otherwise
    // leaving the load edit would look like a change and clear the note again.
    rom_anterior = campo("SEQUENCIAL_ROMANEIO").AsString();
}

// ---- Cattle reception.

void Dialogo::B_FORNClick(QObject* sender) {
    FocaSePuder(edtforn);
    b_pesquisaClick(edtforn, PesquisaFornecedorRecebimento_SQL, {}, 1, sender);
}

void Dialogo::edtfornExit(QObject*) {
    const QString codigo = campo("CODIGO_FORNECEDOR").AsString().trimmed();
    if (!codigo.isEmpty() && codigo != QLatin1String("0")) {
        campo("DESCRICAO_FORNECEDOR").SetValue(Sql(NomeFornecedor_SQL, {{"CODIGO_FORNECEDOR", codigo}}).Value());
        return;
    }
    campo("CODIGO_FORNECEDOR").SetValue(QStringLiteral("0"));
    campo("DESCRICAO_FORNECEDOR").SetValue(QStringLiteral("<Todos>"));
}

void Dialogo::BT_NFPClick(QObject* sender) {
    FocaSePuder(EDTnfp);
    b_pesquisaClick(EDTnfp, PesquisaNotaProdutor_SQL,
                    {{"CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR").AsString().trimmed()},
                     {"ID_RECEBIMENTO_GADO", campo("ID_RECEBIMENTO_GADO").Value()},
                     {"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}},
                    1, sender);
}

// Keeps no old value: on every exit with a number present the note is read again and its columns
// are rewritten. A number that finds nothing leaves the row as it was.
void Dialogo::EDTnfpExit(QObject*) {
    if (campo("ID_NOTA_FISCAL_PRODUTOR").AsString().trimmed().isEmpty()) return;
    Sql leitura(LeNotaProdutor_SQL, {{"ID_NOTA_FISCAL_PRODUTOR", campo("ID_NOTA_FISCAL_PRODUTOR").Value()}});
    auto& n = leitura.Open();
    if (n.IsEmpty()) return;
    const auto le = [&n](const char* c) { return n.FieldByName(QString::fromLatin1(c)).Value(); };
    campo("ID_NOTA_FISCAL_PRODUTOR").SetValue(le("ID_NOTA_FISCAL_PRODUTOR"));
    campo("DESCRICAO_NOTA").SetValue(n.FieldByName(QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR")).AsString() + QStringLiteral(" - ") +
                                     n.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    campo("SERIE").SetValue(le("SERIE"));
    campo("VALOR_TOTAL").SetValue(le("VALOR_TOTAL"));
    campo("VALOR_FRETE").SetValue(le("VALOR_FRETE"));
    // A reception already in the row wins over the one recorded with the note; only an empty
    // column is filled.
    if (campo("ID_RECEBIMENTO_GADO").IsNull()) campo("ID_RECEBIMENTO_GADO").SetValue(le("ID_RECEBIMENTO_GADO"));
    // The reception is settled by now, either chosen earlier or taken from the note, so its search
    // button is switched off.
    b_recebimento->setEnabled(false);
}

void Dialogo::b_recebimentoClick(QObject* sender) {
    FocaSePuder(edtRecebimento);
    b_pesquisaClick(edtRecebimento, PesquisaRecebimento_SQL, {{"ID_NOTA_FISCAL_PRODUTOR", campo("ID_NOTA_FISCAL_PRODUTOR").Value()}}, 1,
                    sender);
}

// Replaces the freight that EDTnfpExit took from the note with the one of the reception, so the
// handler that ran last decides VALOR_FRETE.
void Dialogo::edtRecebimentoExit(QObject*) {
    if (campo("ID_RECEBIMENTO_GADO").AsString().trimmed().isEmpty()) return;
    campo("VALOR_FRETE").SetValue(Sql(FreteRecebimento_SQL, {{"ID_RECEBIMENTO_GADO", campo("ID_RECEBIMENTO_GADO").Value()}}).Value());
}

// ---- Producer note typed by hand.

void Dialogo::SpeedButton3Click(QObject* sender) {
    FocaSePuder(DBEdit2);
    // The last two arguments are passed unchanged to velmo::PesquisaPalavras2 as the search's
    // starting field and operator; the property search uses the same pair.
    b_pesquisaClick(DBEdit2, PesquisaPecuarista_SQL, {}, 1, sender, 2, 3);
}

void Dialogo::DBEdit2Enter(QObject*) { vPecuaristaOld = campo("CODIGO_ENTIDADE").Value(); }

// Step 1 checks the typed code and stores both the name and NP_ID_ENTIDADE, the id that the
// property queries need in place of the code. Step 2 proposes the first rural property. If the old
// code is 10 and 25 is typed, the entity of 25 is read, its first property goes into the row and
// vPecuaristaOld becomes 25. A code of 0 only empties the name.
void Dialogo::DBEdit2Exit(QObject*) {
    const qint64 codigo = campo("CODIGO_ENTIDADE").AsInteger();
    if (codigo == 0) {
        campo("CLIENTE_FORNECEDOR").SetValue(QString());
        return;
    }
    // 1.
    Sql leitura(Pecuarista_SQL, {{"CODIGO_ENTIDADE", codigo}});
    auto& p = leitura.Open();
    if (p.IsEmpty()) {
        MessageDlg(u("O Código selecionado não é um pecuarista válido! "), MsgDlgType::mtInformation, mbOK);
        FocaSePuder(DBEdit2);
        campo("CLIENTE_FORNECEDOR").Clear();
        return;
    }
    campo("CLIENTE_FORNECEDOR").SetValue(p.FieldByName(QStringLiteral("NOME")).Value());
    campo("NP_ID_ENTIDADE").SetValue(p.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    // 2.
    if (MainTable->State() != DataSetState::Insert || vPecuaristaOld.toLongLong() == codigo) return;
    Sql propriedade(PrimeiraPropriedade_SQL, {{"NP_ID_ENTIDADE", campo("NP_ID_ENTIDADE").Value()}});
    auto& pr = propriedade.Open();
    if (pr.IsEmpty()) {
        MessageDlg(u("Não existe Propriedade Rural cadastrada para o Pecuarista! "), MsgDlgType::mtInformation, mbOK);
        FocaSePuder(DBEdit2);
        for (const char* c : {"CLIENTE_FORNECEDOR", "DESC_PROPRIEDADE_RURAL", "NP_ID_PROPRIEDADE_RURAL"}) campo(c).Clear();
        return;
    }
    campo("NP_ID_PROPRIEDADE_RURAL").SetValue(pr.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    campo("DESC_PROPRIEDADE_RURAL").SetValue(pr.FieldByName(QStringLiteral("NOME")).Value());
    vPecuaristaOld = codigo;
}

void Dialogo::SpeedButton12Click(QObject* sender) {
    FocaSePuder(DBEdit3);
    // Depends on NP_ID_ENTIDADE, which DBEdit2Exit fills, so the cattle farmer has to be entered
    // before a property is searched.
    b_pesquisaClick(DBEdit3, PesquisaPropriedade_SQL, {{"NP_ID_ENTIDADE", campo("NP_ID_ENTIDADE").Value()}}, 1, sender, 2, 3);
}

// Looks the property up by its own id together with that of the entity. A null description is
// stored as an empty string.
void Dialogo::DBEdit3Exit(QObject*) {
    if (campo("NP_ID_PROPRIEDADE_RURAL").IsNull()) return;
    const QVariant descricao = Sql(DescricaoPropriedade_SQL, {{"NP_ID_PROPRIEDADE_RURAL", campo("NP_ID_PROPRIEDADE_RURAL").Value()},
                                                              {"NP_ID_ENTIDADE", campo("NP_ID_ENTIDADE").Value()}})
                                   .Value();
    campo("DESC_PROPRIEDADE_RURAL").SetValue(descricao.isNull() ? QVariant(QString()) : descricao);
}

// Derives the species from the model and opens or closes the access key. Going from model 5 to 4
// changes ESPECIE from "NFe" to "NFP", clears CHAVE_ACESSO and disables its edit. Model 0, meaning
// none chosen, leaves the key alone, and a model that is not in the table leaves the species
// alone.
void Dialogo::DBLookupComboBox1CloseUp(QObject*) {
    // Without this test, merely passing through the list would try to write to a row that is not
    // being edited.
    if (!MainTable || !MainTable->Editing()) return;
    const int modelo = int(campo("NP_MODELO_DOCUMENTO_FISCAL").AsInteger());
    static const std::pair<int, const char*> especies[] = {{1, "NFP"}, {4, "NFP"}, {5, "NFe"}, {6, "NF"}, {7, "GTA"}};
    for (const auto& [m, especie] : especies)
        if (m == modelo) campo("ESPECIE").SetValue(QString::fromLatin1(especie));
    if (modelo == 5) {
        DBEdit10ChaveAcesso->setEnabled(true);
        FocaSePuder(DBEdit10ChaveAcesso);
    } else if (modelo != 0) {
        campo("CHAVE_ACESSO").Clear();
        DBEdit10ChaveAcesso->setEnabled(false);
    }
}

// ---- CT-e.

void Dialogo::spbBuscaCTeClick(QObject* sender) {
    FocaSePuder(edtNumeroCTe);
    // The queries work with an entity id, while the note holds a supplier and a customer code;
    // both are handed over and the statement returns the entity to use.
    const QVariant entidade =
        Sql(EntidadeDaParte_SQL, {{"CODIGO_FORNECEDOR", cabecalho("CODIGO_FORNECEDOR")}, {"CODIGO_CLIENTE", cabecalho("CODIGO_CLIENTE")}})
            .Value();
    b_pesquisaClick(edtNumeroCTe, PesquisaCTe_SQL,
                    {{"ID_ENTIDADE", entidade}, {"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}}, 1, sender);
}

// seq_anterior also serves the two note tabs, so it has to be loaded here before the exit handler
// can compare with it.
void Dialogo::edtNumeroCTeEnter(QObject*) { seq_anterior = campo("ID_CTE").AsString(); }

void Dialogo::edtNumeroCTeExit(QObject*) {
    seq_atual = campo("ID_CTE").AsString().trimmed();
    if (seq_atual == seq_anterior) return;
    // Stored before the lookup, so a number that was not found is not queried again on the next
    // exit either.
    seq_anterior = seq_atual;
    const auto limpa = [this] {
        for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"}) campo(c).Clear();
    };
    if (seq_atual.isEmpty()) {
        limpa();
        return;
    }
    const QVariant entidade =
        Sql(EntidadeDaParte_SQL, {{"CODIGO_FORNECEDOR", cabecalho("CODIGO_FORNECEDOR")}, {"CODIGO_CLIENTE", cabecalho("CODIGO_CLIENTE")}})
            .Value();
    // Bound to the same entity and note as the search button, so a typed number is looked up under
    // the same parameters as a chosen one.
    Sql leitura(LeCTe_SQL, {{"ID_ENTIDADE", entidade}, {"SEQUENCIAL_NOTA_ENTRADA", cabecalho("SEQUENCIAL_NOTA_ENTRADA")}, {"ID_CTE", seq_atual}});
    auto& c = leitura.Open();
    // A CT-e the note may not reference leaves nothing of an earlier one behind: the post refuses it.
    if (c.IsEmpty()) {
        limpa();
        return;
    }
    const auto le = [&c](const char* n) { return c.FieldByName(QString::fromLatin1(n)).Value(); };
    campo("CLIENTE_FORNECEDOR").SetValue(le("NOME"));
    campo("NUMERO_DOCUMENTO").SetValue(c.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString());
    campo("SERIE").SetValue(le("SERIE"));
    campo("ESPECIE").SetValue(le("ESPECIE"));
    campo("CHAVE_ACESSO").SetValue(le("CHAVE_ACESSO"));
    campo("DATA_EMISSAO").SetValue(le("DATA_EMISSAO"));
    // Set only after a CT-e has been read, and cleared by limpa with the other columns, so the
    // mark does not outlive the document it came with.
    campo("TIPO").SetValue(QStringLiteral("C"));
}

// Puts a factory for the dialog under the name kDocumentoReferenciadoNota, so callers can open it
// by that name without including this class. It has to run before the first request for that name.
void RegistraDocumentoReferenciadoNota() {
    ScreenRegistry::Register({QString::fromLatin1(purchase::kDocumentoReferenciadoNota),
                              [](Form* dono) -> Form* { return Form::Create<Dialogo>(dono); }});
}

}  // namespace purchase::docref
