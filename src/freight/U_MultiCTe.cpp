/*
 * Integrates one romaneio with an external transport service over SOAP and shows the progress.
 * Integra sets the number, and B_LocalizaClick then loads the queries and decides which buttons
 * work. Sending and resolving run through ExecutaAcao, which bars a second action, shows errors
 * and reloads the form. Sending adds each note to the load and stores the returned protocols;
 * resolving uses them to deliver the note XML and then looks for the CTes and MDFes. FXMLRequest
 * and FXMLResponse hold only the last exchange, so an answer must be logged before the next call.
 */
#include "freight/U_MultiCTe.h"

#include <QFont>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

#include "frame/U_VELMO.h"
#include "freight/U_MultiCTe_SQL.h"
#include "platform/db/Sql.h"
#include "platform/net/SoapClient.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LinhaLog.h"
#include "platform/ui/Screens.h"
#include "soap/SGT/SGT.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSNFe/WSNFe.h"

namespace freight {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;
using platform::net::soap::Array;
using platform::net::soap::EnumValue;
using platform::net::soap::HttpRio;
using platform::net::soap::Message;

platform::ui::GlobalForm<TF_MultiCTe> F_MultiCTe;

// The rows are filled by position, so the values must follow the member order of RecursoMultiCTe.
// In the texts %1 is the romaneio, %2 the note or order and %3 the protocol; a text without a
// marker simply drops that value. A null second text means that failures use the first one. The
// two numbers are the lowest and highest code taken as success.
const std::array<RecursoMultiCTe, 7> kRecursosMultiCTe{{
    {"AdicionarCarga", RecursoMultiCTe::NotaFiscal,
     "Adicionar Cargar: Romaneio(%1) Nota Fiscal (%2) Protocolo Integracao (%3)", "Adicionar Cargar: Romaneio(%1) Nota Fiscal (%2) )",
     200, 299, true, false, true, false},
    {"EnviarArquivoXMLNFe", RecursoMultiCTe::NotaFiscal, "EnviarArquivoXMLNFe: Romaneio(%1) Nota Fiscal(%2)", nullptr, 0, 299, false, true,
     true, true},
    // 500 is the service's error here: the order stays not integrated.
    {"IntegrarNotasFiscais", RecursoMultiCTe::Pedido, "IntegrarNotasFiscais: Romaneio(%1) Pedido(%2) Protocolo Integracao (%3)", nullptr,
     200, 299, false, false, true, false},
    {"BuscarCTesPorCarga", RecursoMultiCTe::Romaneio, "BuscarCTesPorCarga: Romaneio(%1) Protocolo Integracao (%3)", nullptr, 0, 299,
     false, false, false, false},
    {"BuscarMDFesPorCarga", RecursoMultiCTe::Romaneio, "BuscarMDFesPorCarga: Romaneio(%1) Protocolo Integracao (%3)", nullptr, 0, 299,
     false, false, false, false},
    {"SolicitarCancelamentoDaCarga", RecursoMultiCTe::Romaneio, "SolicitarCancelamentoDaCarga: Romaneio(%1) Protocolo Integracao (%3)",
     nullptr, 200, 299, false, false, true, false},
    {"ConsultarDetalhesCancelamentoDaCarga", RecursoMultiCTe::Romaneio,
     "ConsultarDetalhesCancelamentoDaCarga: Romaneio(%1) Protocolo Integracao (%3)", nullptr, 200, 299, false, false, true, false},
}};

// The match is exact, including case. The reference points into the constant table, so callers may
// keep it.
const RecursoMultiCTe& RecursoMultiCTePorNome(const char* nome) {
    for (const RecursoMultiCTe& r : kRecursosMultiCTe)
        if (qstrcmp(r.nome, nome) == 0) return r;
    // An unknown name is a mistake in the calling code, not a service failure, hence logic_error
    // and not the exception type used for user messages.
    throw std::logic_error(std::string("no logged resource ") + nome);
}

// Both ends of the range count. With 200 to 299 and sucesso500 off, 299 succeeds while 300 and 500
// fail; with sucesso500 on, 500 succeeds although it lies outside the range.
bool SucessoMultiCTe(const RecursoMultiCTe& r, int codigo) {
    return (codigo >= r.sucessoDe && codigo <= r.sucessoAte) || (r.sucesso500 && codigo == 500);
}

// Escaping keeps a token with an ampersand or an angle bracket from breaking the XML. The element
// must be spelled exactly as ReescreveRequisicaoMultiCTe searches for it, or the header goes out
// unrewritten.
QByteArray TSOAPCredentials::ObjectToSOAP() const {
    // Written as the header's own element; the request's rewriting gives it its namespace.
    return "<SOAP-ENV:Token>" + Token.toHtmlEscaped().toUtf8() + "</SOAP-ENV:Token>";
}

// Works on the finished text by plain replacement, so it finds only elements written without
// attributes. The match includes the closing bracket: the lists Produtos and Motoristas stay as
// they are, while each Produto and Motorista inside them gets its namespace.
void ReescreveRequisicaoMultiCTe(QByteArray& request) {
    // This is only the common start of the namespace; the two lines for Produto and Motorista add
    // the part that differs, Pedido and Carga.
    const QByteArray contratos = QByteArray::fromStdString(soap::sgt::namespaces().contracts);
    request.replace("<SOAP-ENV:Token>", "<Token xmlns=\"Token\">");
    request.replace("</SOAP-ENV:Token>", "</Token>");
    request.replace("<Produto>", "<Produto xmlns=\"" + contratos + "Dominio.ObjetosDeValor.Embarcador.Pedido\">");
    request.replace("<Motorista>", "<Motorista xmlns=\"" + contratos + "Dominio.ObjetosDeValor.Embarcador.Carga\">");
}

namespace {

// The captions and SQL in this source carry accents as UTF-8; reading them as Latin-1 would garble
// them.
QString textoMC(const char* t) { return QString::fromUtf8(t); }

// The query is returned closed, since its parameters are only known once a romaneio has been
// given.
platform::db::Query* consultaMC(QObject* dono, const char* nome, const char* sql) {
    auto* q = new platform::db::Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(textoMC(sql));
    return q;
}

// The token element's text out of a request that goes into a log row.
QString semTokenMC(const QByteArray& requisicao) {
    // Matches the token element only in its rewritten form, so it must be given a request that has
    // been through ReescreveRequisicaoMultiCTe. The value part stops at the next angle bracket,
    // which an escaped token cannot contain.
    static const QRegularExpression token(QStringLiteral("(<Token xmlns=\"Token\">)[^<]*(</Token>)"));
    return QString::fromUtf8(requisicao).replace(token, QStringLiteral("\\1***\\2"));
}

Button* botaoMC(QWidget* pai, const char* nome, const char* rotulo) {
    auto* b = new Button(pai, QString::fromLatin1(nome), QString::fromUtf8(rotulo));
    b->setMinimumWidth(80);
    return b;
}

}  // namespace

// Builds the queries first, because the data sources, labels and grid are bound to them as they
// are created. Nothing is opened here: the romaneio number arrives later through Integra.
TF_MultiCTe::TF_MultiCTe(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_MultiCTe"));
    setWindowTitle(QStringLiteral("Multi CTe"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_MultiCTe = this;
    resize(1100, 640);

    Q_Romaneio = consultaMC(this, "Q_Romaneio", Q_Romaneio_MultiCTe_SQL);
    DS_Romaneio = new DataSource(this, QStringLiteral("DS_Romaneio"), Q_Romaneio);
    Q_NotasFiscais = consultaMC(this, "Q_NotasFiscais", Q_NotasFiscais_MultiCTe_SQL);
    // The ticks are posted to the data set alone: its update object has no statements.
    Q_NotasFiscais->CachedUpdates = true;
    Q_NotasFiscais->UpdateObject = &UPD_NotasFiscais;
    DS_NotasFiscais = new DataSource(this, QStringLiteral("DS_NotasFiscais"), Q_NotasFiscais);
    Q_DadosAPI = consultaMC(this, "Q_DadosAPI", Q_DadosAPI_SQL);
    Q_Remetente = consultaMC(this, "Q_Remetente", Q_Remetente_MultiCTe_SQL);
    Q_Transportadora = consultaMC(this, "Q_Transportadora", Q_Transportadora_MultiCTe_SQL);
    Q_ItensNotaFiscal = consultaMC(this, "Q_ItensNotaFiscal", Q_ItensNotaFiscal_MultiCTe_SQL);
    Q_Veiculo = consultaMC(this, "Q_Veiculo", Q_Veiculo_MultiCTe_SQL);
    Q_ParametroMultiCte = consultaMC(this, "Q_ParametroMultiCte", Q_ParametroMultiCte_SQL);
    Q_ParametrosEDoc = consultaMC(this, "Q_ParametrosEDoc", Q_ParametrosEDoc_MultiCTe_SQL);

    // The integration rows are written at each post; new rows take their ids from the sequences.
    struct Escrita {
        // The address of the form's own member, so that the loop below can store the query it
        // creates there.
        platform::db::Query** q;
        const char *nome, *sql, *insert, *modify, *chave, *sequencia;
        platform::db::UpdateSql* upd;
    };
    for (const Escrita& e : {Escrita{&Q_ItemMultiCTe, "Q_ItemMultiCTe", Q_ItemMultiCTe_SQL, Upd_ItemMultiCTe_Insert_SQL,
                                     Upd_ItemMultiCTe_Modify_SQL, "ID_ITEM_MULTICTE", "VELMO_VEN.SQ_ITEM_MULTICTE", &UPD_ItemMultiCTe},
                             Escrita{&Q_RomaneioMultiCTe, "Q_RomaneioMultiCTe", Q_RomaneioMultiCTe_SQL, Upd_RomaneioMultiCTe_Insert_SQL,
                                     Upd_RomaneioMultiCTe_Modify_SQL, "ID_ROMANEIO_MULTICTE", "VELMO_VEN.SQ_ROMANEIO_MULTICTE",
                                     &UPD_RomaneioMultiCTe}}) {
        auto* q = *e.q = consultaMC(this, e.nome, e.sql);
        e.upd->InsertSQL = textoMC(e.insert);
        e.upd->ModifySQL = textoMC(e.modify);
        q->CachedUpdates = true;
        q->UpdateObject = e.upd;
        const QString chave = QString::fromLatin1(e.chave), sequencia = QString::fromLatin1(e.sequencia);
        // The names are captured by value because the table entries end with the loop.
        // FSequencialRomaneio is read through the form at each insert, so a new row belongs to the
        // romaneio loaded at that moment.
        q->OnNewRecord = [this, chave, sequencia](DataSet& d) {
            d.FieldByName(chave).SetValue(velmo::RetornaSequencia(sequencia));
            d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetValue(FSequencialRomaneio);
        };
        // A Post therefore reaches the database at once, and EnviaNota and AtualizaSituacaoCarga
        // need no save step of their own. Without this the change would stay in the cache.
        q->AfterPost = [](DataSet& d) {
            d.ApplyUpdates();
            d.CommitUpdates();
        };
    }

    B_Localiza = ToolBar1->AddButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localizar Notas Fiscais"));
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };

    auto* raiz = new QVBoxLayout(Panel_Client);
    raiz->setContentsMargins(4, 4, 4, 4);

    pnlDados = new Panel(Panel_Client, QStringLiteral("pnlDados"));
    auto* cab = new QHBoxLayout(pnlDados);
    auto* dados = new QGridLayout();
    struct Campo {
        const char *rotulo, *campo;
    };
    int linha = 0;
    for (const Campo& c : {Campo{"Romaneio", "SEQUENCIAL_ROMANEIO"}, Campo{"Transportador", "DESCRICAO_TRANSPORTADOR"},
                           Campo{"Placa", "PLACA_VEICULO"}, Campo{"Sitação Carga", "descr_sit_carga_multicte"}}) {
        dados->addWidget(new Label(pnlDados, {}, textoMC(c.rotulo)), linha, 0);
        auto* v = new DBText(pnlDados, QStringLiteral("txt") + QString::fromLatin1(c.campo), DS_Romaneio, QString::fromLatin1(c.campo));
        QFont f = v->font();
        f.setBold(true);
        v->setFont(f);
        // The row number advances only after the value is placed, so a label in column 0 and its
        // value in column 1 share a row.
        dados->addWidget(v, linha++, 1);
    }
    dados->setColumnStretch(1, 1);
    cab->addLayout(dados, 1);
    auto* gbMdfeCab = new GroupBox(pnlDados, QStringLiteral("gbMDFeDados"));
    gbMdfeCab->SetCaption(QStringLiteral("MDFe"));
    auto* gm = new QGridLayout(gbMdfeCab);
    gm->addWidget(new Label(gbMdfeCab, {}, QStringLiteral("Número")), 0, 0);
    gm->addWidget(new DBText(gbMdfeCab, QStringLiteral("txtMDFE_DESCRICAO_NUMERO"), DS_Romaneio, QStringLiteral("MDFE_DESCRICAO_NUMERO")), 0, 1);
    gm->addWidget(new Label(gbMdfeCab, {}, QStringLiteral("Situação")), 1, 0);
    gm->addWidget(new DBText(gbMdfeCab, QStringLiteral("txtMDFE_DESCRICAO_SITUACAO"), DS_Romaneio, QStringLiteral("MDFE_DESCRICAO_SITUACAO")), 1, 1);
    gbMdfeCab->setMinimumWidth(260);
    cab->addWidget(gbMdfeCab);
    raiz->addWidget(pnlDados);

    cxGridNotasFiscaisDBBTV = new Grid(Panel_Client, QStringLiteral("cxGridNotasFiscaisDBBTV"), DS_NotasFiscais);
    auto& g = *cxGridNotasFiscaisDBBTV;
    // Bands are numbered in the order they are added: columns with Band 1 fall under the MultiCTe
    // heading, the others under the first one.
    g.AddBand({.Caption = QStringLiteral("Notas Fiscais Emitidas")});
    g.AddBand({.Caption = QStringLiteral("MultiCTe")});
    // With sorting off here and on each column, the rows keep the query's order, and that order
    // decides which notes are the first 50 in MarcaNotas.
    g.UserSorting = false;
    // ID_NOTA_FISCAL is hidden but must stay a column: MarcaNotas and InverteSelecao read it from
    // the grid to find the matching data row.
    for (GridColumn c : std::initializer_list<GridColumn>{
             {.Caption = "Mod.", .FieldName = "MODELO", .Width = 40},
             {.Caption = "Esp", .FieldName = "ESPECIE", .Width = 40},
             {.Caption = "Série", .FieldName = "SERIE", .Width = 45},
             {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
             {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 120},
             {.Caption = "Destinatário", .FieldName = "CODIGO_ENTIDADE_DEST", .Width = 80},
             {.Caption = "Razão Social", .FieldName = "NOME_DEST", .Width = 220},
             {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
             {.Caption = "ID_NOTA_FISCAL", .FieldName = "ID_NOTA_FISCAL", .Visible = false},
             {.Caption = "ID_ITEM_MULTICTE", .FieldName = "ID_ITEM_MULTICTE", .Visible = false},
             {.Caption = "Integrado", .FieldName = "CTE_INTEGRADO", .Width = 60, .Band = 1},
             {.Caption = "", .FieldName = "SEL", .Width = 30, .CheckBox = true, .Band = 1},
             {.Caption = "CTe", .FieldName = "CTE_NUMERO", .Width = 70, .Band = 1},
             {.Caption = "Situação CTe", .FieldName = "DESCRICAO_CTE_SITUACAO", .Width = 110, .Band = 1}}) {
        // The name is the grid's name followed by the field. QuantidadeSelecionada looks up the
        // tick column as cxGridNotasFiscaisDBBTVSEL, so a change to this pattern has to be made
        // there too.
        c.Name = QStringLiteral("cxGridNotasFiscaisDBBTV") + c.FieldName;
        c.Sortable = false;
        g.AddColumn(c);
    }
    raiz->addWidget(cxGridNotasFiscaisDBBTV, 1);

    auto* selecao = new QHBoxLayout();
    for (auto [b, nome, dica] : {std::tuple{&b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos"},
                                 std::tuple{&b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos"},
                                 std::tuple{&b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção"}}) {
        *b = new SpeedButton(Panel_Client, QString::fromLatin1(nome), textoMC(dica));
        (*b)->setAutoRaise(true);
        (*b)->setToolTip(textoMC(dica));
        selecao->addWidget(*b);
    }
    b_SelecionarTodos->OnClick = [this](QObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject* s) { b_InverterSelecaoClick(s); };
    selecao->addStretch(1);
    raiz->addLayout(selecao);

    auto* funcoes = new QHBoxLayout();
    // Creates a captioned box with its buttons and writes each new button into the form member
    // whose address was passed. The handlers are attached after the calls, since the members are
    // unset until then.
    auto grupo = [&](GroupBox*& gb, const char* nome, const char* rotulo, std::initializer_list<std::tuple<Button**, const char*, const char*>> bs) {
        gb = new GroupBox(Panel_Client, QString::fromLatin1(nome));
        gb->SetCaption(textoMC(rotulo));
        auto* l = new QHBoxLayout(gb);
        for (auto [b, n, r] : bs) l->addWidget(*b = botaoMC(gb, n, r));
        funcoes->addWidget(gb);
    };
    grupo(gbOperacoes, "gbOperacoes", "Operações",
          {{&btnEnviarNFe, "btnEnviarNFe", "Envia"}, {&btnResolveNFe, "btnResolveNFe", "Resolve"}, {&btnCancelaNFe, "btnCancelaNFe", "Cancela"}});
    grupo(gbCTe, "gbCTe", "CTe", {{&btnVisualizaCTe, "btnVisualizaCTe", "Visualizar"}, {&btnImprimeCTe, "btnImprimeCTe", "Imprimir"}});
    grupo(gbMDFe, "gbMDFe", "MDFe", {{&btnVisualizaMDFe, "btnVisualizaMDFe", "Visualizar"}, {&btnImprimeMDFe, "btnImprimeMDFe", "Imprimir"}});
    funcoes->addStretch(1);
    raiz->addLayout(funcoes);
    btnEnviarNFe->OnClick = [this](QObject* s) { btnEnviarNFeClick(s); };
    btnResolveNFe->OnClick = [this](QObject* s) { btnResolveNFeClick(s); };
    btnCancelaNFe->OnClick = [this](QObject* s) { btnCancelaNFeClick(s); };
    btnVisualizaCTe->OnClick = [this](QObject* s) { btnVisualizaCTeClick(s); };
    btnImprimeCTe->OnClick = [this](QObject* s) { btnImprimeCTeClick(s); };
    btnVisualizaMDFe->OnClick = [this](QObject* s) { btnVisualizaMDFeClick(s); };
    btnImprimeMDFe->OnClick = [this](QObject* s) { btnImprimeMDFeClick(s); };

    gbProgresso = new GroupBox(Panel_Client, QStringLiteral("gbProgresso"));
    gbProgresso->SetCaption(QStringLiteral("Progresso"));
    auto* lp = new QVBoxLayout(gbProgresso);
    RichProgresso = new Memo(gbProgresso, QStringLiteral("RichProgresso"));
    // Stops typing only; exibirLog still adds lines.
    RichProgresso->setReadOnly(true);
    RichProgresso->setMinimumHeight(110);
    lp->addWidget(RichProgresso);
    raiz->addWidget(gbProgresso);
}

TF_MultiCTe::~TF_MultiCTe() = default;

// Only stores the number. It has to run before FormShow, which loads whatever number is set; a
// later call shows nothing until B_LocalizaClick runs again.
void TF_MultiCTe::Integra(const velmo::telas::IntegraMultiCTe& pedido) { FSequencialRomaneio = pedido.sequencialRomaneio; }

void TF_MultiCTe::FormCreate(QObject* sender) {
    TF_Single_Form5::FormCreate(sender);
    FXMLRequest.clear();
    FXMLResponse.clear();
}

void TF_MultiCTe::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    B_LocalizaClick(sender);
}

void TF_MultiCTe::FormDestroy(QObject* sender) {
    TF_Single_Form5::FormDestroy(sender);
    FXMLRequest.clear();
    FXMLResponse.clear();
}

// Reloads everything on screen for the current romaneio and sets the buttons from it. Each query
// is closed before its parameter changes and then opened again, so no row of an earlier romaneio
// remains. FormShow and the end of each action use it as well as the button.
void TF_MultiCTe::B_LocalizaClick(QObject*) {
    Q_Romaneio->Close();
    Q_Romaneio->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(FSequencialRomaneio);
    Q_Romaneio->Open();
    Q_NotasFiscais->Close();
    Q_NotasFiscais->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(FSequencialRomaneio);
    Q_NotasFiscais->Open();
    // Without a romaneio there is no company or carrier to look up; the buttons keep the state
    // they had.
    if (Q_Romaneio->IsEmpty()) return;

    const QVariant empresa = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    for (auto* q : {Q_DadosAPI, Q_Remetente}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        q->Open();
    }
    Q_Transportadora->Close();
    Q_Transportadora->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value());
    Q_Transportadora->Open();

    // A stored load state means that the romaneio has already gone to the service, so it can be
    // sent again, resolved or cancelled.
    const bool reenvia = !Q_Romaneio->FieldByName(QStringLiteral("SITUACAO_CARGA_MULTICTE")).AsString().isEmpty();
    // This caption is more than a label: btnEnviarNFeClick compares it with "Reenvia" to decide
    // whether integrated notes are sent too. Changing the wording here alone would turn every
    // resend into a first send.
    btnEnviarNFe->SetCaption(reenvia ? QStringLiteral("Reenvia") : QStringLiteral("Envia"));
    btnResolveNFe->setEnabled(reenvia);
    btnCancelaNFe->setEnabled(reenvia);
    Q_NotasFiscais->First();
    // The first note stands for the whole list: the CTe buttons follow its CTE_SITUACAO alone. The
    // emptiness test comes first, so no field is read when there are no notes.
    const bool cte = !Q_NotasFiscais->IsEmpty() && Q_NotasFiscais->FieldByName(QStringLiteral("CTE_SITUACAO")).AsString() == QLatin1String("A");
    btnVisualizaCTe->setEnabled(cte);
    btnImprimeCTe->setEnabled(cte);
    const bool mdfe = Q_Romaneio->FieldByName(QStringLiteral("MDFE_SITUACAO")).AsString() == QLatin1String("A");
    btnVisualizaMDFe->setEnabled(mdfe);
    btnImprimeMDFe->setEnabled(mdfe);
}

// Writes a into SEL for the notes shown in the grid. The value 1 also brings up the question about
// the limit of 50; any other value goes straight to the marking.
void TF_MultiCTe::MarcaNotas(int a) {
    auto& q = *Q_NotasFiscais;
    auto& g = *cxGridNotasFiscaisDBBTV;
    // Reopening drops the ticks set so far, as they live only in the data set, and brings back the
    // values the query delivers.
    q.Close();
    q.Open();
    q.First();
    // The keys are taken from the view's rows, so groups are opened before the rows are counted.
    g.ExpandAll(true);
    platform::db::ControlsOff quieto(q);
    int n = g.ViewRowCount();
    // Exactly 50 rows raise no question, 51 do. Answering no leaves n at the full count, so all
    // rows are marked.
    if (a == 1 && n > 50) {
        if (MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"), MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
            // Rows fresh from the query may already carry a tick. Clearing those in A or T first
            // leaves only the first 50 ticked among them; notes in other situations keep their
            // value.
            for (q.First(); !q.Eof(); q.Next()) {
                const QString s = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
                if (s == QLatin1String("A") || s == QLatin1String("T")) {
                    q.Edit();
                    q.FieldByName(QStringLiteral("SEL")).SetValue(0);
                    q.Post();
                }
            }
            n = 50;
        }
    }
    // The keys are collected before any edit, because Locate moves the cursor and the loop must
    // not depend on grid positions while rows change. A key that is no longer found is skipped.
    std::vector<QVariant> notas;
    for (int i = 0; i < n; ++i) notas.push_back(g.Value(g.RecordOfViewRow(i), QStringLiteral("ID_NOTA_FISCAL")));
    for (const QVariant& id : notas)
        if (q.Locate(QStringLiteral("ID_NOTA_FISCAL"), id)) {
            q.Edit();
            q.FieldByName(QStringLiteral("SEL")).SetValue(a);
            q.Post();
        }
}

// Unlike MarcaNotas this does not reopen the query: the present ticks are its input and reopening
// would lose them.
void TF_MultiCTe::InverteSelecao() {
    auto& q = *Q_NotasFiscais;
    auto& g = *cxGridNotasFiscaisDBBTV;
    platform::db::ControlsOff quieto(q);
    q.First();
    g.ExpandAll(true);
    std::vector<QVariant> notas;
    for (int i = 0; i < g.ViewRowCount(); ++i) notas.push_back(g.Value(g.RecordOfViewRow(i), QStringLiteral("ID_NOTA_FISCAL")));
    for (const QVariant& id : notas)
        if (q.Locate(QStringLiteral("ID_NOTA_FISCAL"), id)) {
            // Any value other than 1 counts as unticked and becomes 1.
            const bool marcada = q.FieldByName(QStringLiteral("SEL")).AsInteger() == 1;
            q.Edit();
            q.FieldByName(QStringLiteral("SEL")).SetValue(marcada ? 0 : 1);
            q.Post();
        }
}

// Counts in the grid, not in the data set, so only rows the view holds at that moment are
// included. An empty cell converts to 0 and is not counted.
int TF_MultiCTe::QuantidadeSelecionada() const {
    const auto& g = *cxGridNotasFiscaisDBBTV;
    int n = 0;
    for (int i = 0; i < g.ViewRowCount(); ++i)
        if (g.ViewValue(i, QStringLiteral("cxGridNotasFiscaisDBBTVSEL")).toInt() == 1) ++n;
    return n;
}

void TF_MultiCTe::exibirLog(const QString& texto, TColor cor) {
    // The colour number keeps red in its lowest byte, then green, then blue: 0x008000 gives red 0,
    // green 128, blue 0. Passing it to QColor undivided would swap red and blue.
    AcrescentaLinhaLog(*RichProgresso, revisaoLog_, texto, QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF), cor != clBlack);
    // Lets the window repaint during a long send. It can also deliver clicks, which is why
    // ExecutaAcao has to refuse a second action.
    Application::ProcessMessagesThrottled();
}

// The number is the position in the list, so 0 gives Cargas.svc and 3 gives MDFe.svc. The order
// must not change, since callers pass plain numbers; anything outside 0 to 3 throws before the
// array is read.
QString TF_MultiCTe::NomeServico(int tipo) {
    static const char* const nomes[] = {"Cargas.svc", "NFe.svc", "CTe.svc", "MDFe.svc"};
    if (tipo < 0 || tipo > 3) throw std::logic_error("no transport-management service of kind " + std::to_string(tipo));
    return QString::fromLatin1(nomes[tipo]);
}

// The slash is added here, so the configured URL is expected without one at the end. Q_DadosAPI
// must already be open.
QString TF_MultiCTe::EnderecoServico(int tipo) { return Q_DadosAPI->FieldByName(QStringLiteral("URL")).AsString() + u'/' + NomeServico(tipo); }

// Creates a client for one piece of work, with the token of the current Q_DadosAPI row in its
// header. Its hooks write into this form, so the client must not outlive it.
std::unique_ptr<HttpRio> TF_MultiCTe::CriaClienteSOAP() {
    auto rio = std::make_unique<HttpRio>();
    rio->version = platform::net::soap::Version::Soap12;
    rio->beforeExecute = [this](const QString&, QByteArray& requisicao) {
        // The request is rewritten before it is copied: the log then shows the form that was sent,
        // and semTokenMC finds the token element it has to mask.
        ReescreveRequisicaoMultiCTe(requisicao);
        FXMLRequest = requisicao;
    };
    rio->afterExecute = [this](const QString&, const QByteArray& resposta) { FXMLResponse = resposta; };
    TSOAPCredentials credenciais;
    credenciais.Token = Q_DadosAPI->FieldByName(QStringLiteral("TOKEN")).AsString();
    rio->headers.append(credenciais.ObjectToSOAP());
    return rio;
}

// Throws at the first setting that is missing, before any message is built. The API is checked
// first, then the branch code, then the token.
void TF_MultiCTe::ValidaConfiguracaoAPI() {
    exibirLog(QStringLiteral("Iniciando Validação das configurações da API."), clBlack);
    // Normally B_LocalizaClick has opened the query already; this covers a call made while it is
    // closed.
    if (!Q_DadosAPI->Active()) {
        Q_DadosAPI->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        Q_DadosAPI->Open();
    }
    auto numero = [this](const char* campo) { return Q_DadosAPI->FieldByName(QString::fromLatin1(campo)).AsFloat(); };
    if (numero("ID_INTEGRACAO_API_MULTI_CTE") <= 0)
        throw rtl::Exception(QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe."));
    if (numero("CODIGO_FILIAL_INTEG_MULTI_CTE") <= 0)
        throw rtl::Exception(QStringLiteral("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."));
    if (Q_DadosAPI->FieldByName(QStringLiteral("TOKEN")).AsString().isEmpty())
        throw rtl::Exception(QStringLiteral("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API ") +
                        Q_DadosAPI->FieldByName(QStringLiteral("NOME")).AsString() + u'.');
    exibirLog(QStringLiteral("Validação das configurações da API concluído."), clGreen);
}

qint64 TF_MultiCTe::RetornaRecursoIntegracao(const QString& recurso) {
    // Read once per action and API: a send logs every note under the same resource.
    const QVariant api = Q_DadosAPI->FieldByName(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE")).Value();
    // The key joins API and resource, for example "7|AdicionarCarga", so the same resource under
    // another API is looked up separately.
    const QString chave = api.toString() + u'|' + recurso;
    // The stored ids count only while an action runs, and ExecutaAcao empties them at its start.
    // Outside an action each call reads the database.
    if (const auto i = recursosLidos_.find(chave); emAcao_ && i != recursosLidos_.end()) return i->second;
    // No row gives an invalid value, which converts to 0; GravaLogIntegracao treats that as a
    // resource that is not registered.
    const qint64 id = Sql(RecursoIntegracao_SQL, {{"ID_INTEGRACAO_API", api}, {"NOME_RECURSO", recurso}}).Value().toLongLong();
    if (emAcao_) recursosLidos_.emplace(chave, id);
    return id;
}

// Writes one log row for a service exchange and never lets a failure out: an error here is only
// shown, so a log problem does not stop the integration it describes.
void TF_MultiCTe::GravaLogIntegracao(const QString& recurso, const QString& chave, const QByteArray& resposta, const QByteArray& requisicao,
                                     bool pendente, const QString& mensagem, const QString& identificador) {
    try {
        const qint64 id = RetornaRecursoIntegracao(recurso);
        if (id <= 0)
            throw rtl::Exception(QStringLiteral("Não foi possível gerar log do recurso:") + recurso +
                            QStringLiteral(". Verifique se está cadastrado no Console de Integração."));
        // The service's token never goes into a log row.
        const QString envio = requisicao.isEmpty() ? QStringLiteral(" ") : semTokenMC(requisicao);
        // An empty answer is stored as a single blank, just like an empty request on the line
        // above.
        const QString retorno = resposta.isEmpty() ? QStringLiteral(" ") : QString::fromUtf8(resposta);
        // The situation text and RESOLVE_INTEGRACAO both come from pendente, so a row cannot say
        // it is concluded and still ask to be resolved.
        const platform::db::Params valores{{"CHAVE", chave},
                                           {"ID_INTEGRACAO_RECURSO", id},
                                           {"IDENTIFICADOR", identificador},
                                           {"SITUACAO", pendente ? QStringLiteral("Integração Pendente") : QStringLiteral("Integração Concluída")},
                                           {"JSON_RETORNO", retorno},
                                           {"MENSAGEM_RETORNO", mensagem},
                                           {"RESOLVE_INTEGRACAO", pendente ? 1 : 0},
                                           {"JSON_ENVIO", envio}};
        // When a row is found for this key and resource it is updated, otherwise a new one is
        // inserted. A note that failed and then succeeds on a retry thus has its waiting row
        // turned into a concluded one.
        const bool existe = Sql(LogPendente_SQL, {{"CHAVE", chave}, {"ID_INTEGRACAO_RECURSO", id}}).Value().toLongLong() > 0;
        Sql(existe ? AtualizaLogPendente_SQL : InsereLog_SQL, valores).Exec();
    } catch (const std::exception& e) {
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QStringLiteral("Erro na Geração do Log. (\n") + ExceptionMessage(e) + QStringLiteral("\n)"), clRed);
    }
}

// Judges the service's code, logs the exchange and throws on failure, so a caller's next lines run
// only after an accepted answer. The log uses FXMLRequest and FXMLResponse, hence it must be
// called before another service call replaces them.
void TF_MultiCTe::RegistraRetornoMultiCTe(const RecursoMultiCTe& recurso, const QString& chave, const QStringList& valores, int codigo,
                                          const QString& texto) {
    const bool sucesso = SucessoMultiCTe(recurso, codigo);
    // For a resource with aceita500SemLog a 500 returns with neither log nor exception; its caller
    // has to look at the code itself.
    if (!sucesso && recurso.aceita500SemLog && codigo == 500) return;
    QString identificador = QString::fromUtf8(!sucesso && recurso.identificadorFalha ? recurso.identificadorFalha : recurso.identificador);
    // A missing value becomes empty text. For AdicionarCarga the values 15, 320 and 98 give
    // "Adicionar Cargar: Romaneio(15) Nota Fiscal (320) Protocolo Integracao (98)".
    for (int i = 0; i < 3; ++i) identificador.replace(QStringLiteral("%") + QString::number(i + 1), valores.value(i));
    QString t = texto;
    // A success without a message gets a standard text, unless the resource asks for the message
    // just as it came.
    if (sucesso && t.isEmpty() && !recurso.mensagemComoVeio) t = QStringLiteral("Integração realizada com sucesso!");
    // The answer is kept for failures and for resources with guardaResposta; otherwise the log
    // receives an empty one.
    const QByteArray resposta = sucesso && !recurso.guardaResposta ? QByteArray() : FXMLResponse;
    GravaLogIntegracao(QString::fromLatin1(recurso.nome), chave, resposta, FXMLRequest, !sucesso, QString::number(codigo) + QStringLiteral(" - ") + t,
                       identificador);
    // Thrown only after the log row is written, so the failure stays on record although the caller
    // stops here.
    if (!sucesso) throw rtl::Exception(QStringLiteral("Código Retorno: ") + QString::number(codigo) + QStringLiteral(" Mensagem: ") + t);
}

// Picks the statement for the ordinary or the complementary CTe; both take the same two parameters
// and find the row by protocol.
void GravaLogErroMultiCTE(qint64 protocoloIntegracao, const QString& mensagem, bool complementar) {
    Sql(complementar ? GravaLogErroMultiCTEComplementar_SQL : GravaLogErroMultiCTE_SQL,
        {{"CTE_LOG_ERROS", mensagem}, {"PROTOCOLO_INTEGRACAO", protocoloIntegracao}})
        .Exec();
}

void TF_MultiCTe::GravaLogErroMultiCTE(qint64 FProtocoloIntegracao, const QString& FMessage) {
    // The namespace is needed: without it the name would mean this method itself, and the call
    // would never end.
    freight::GravaLogErroMultiCTE(FProtocoloIntegracao, FMessage);
}

// Frame for the form's actions: blocks the buttons, runs the work, shows what it throws and
// reloads the screen. EAbort ends the action without a message. Nothing derived from
// std::exception leaves the work, so a caller cannot tell success from failure.
void TF_MultiCTe::ExecutaAcao(const std::function<void()>& acao) {
    // A click can arrive while exibirLog handles window messages; it is dropped here, not queued.
    if (emAcao_) return;
    QWidget* const botoes[] = {btnEnviarNFe,  btnResolveNFe,     btnCancelaNFe,    btnVisualizaCTe,   btnImprimeCTe,    btnVisualizaMDFe,
                               btnImprimeMDFe, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, B_Localiza};
    std::vector<bool> antes;
    // The state is noted before the button is disabled. The other way round every button would be
    // restored as disabled.
    for (QWidget* b : botoes) antes.push_back(b->isEnabled()), b->setEnabled(false);
    emAcao_ = true;
    recursosLidos_.clear();
    try {
        acao();
    } catch (const rtl::EAbort&) {
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clRed);
    }
    emAcao_ = false;
    // The old states go back first, then B_LocalizaClick sets those that depend on the data just
    // stored. In the opposite order the states from before the action would win, and "Resolve"
    // would stay disabled after a first send.
    for (size_t i = 0; i < std::size(botoes); ++i) botoes[i]->setEnabled(antes[i]);
    B_LocalizaClick(this);
}

namespace {

// The cargo service's ordinals the message uses.
enum : int { kPago = 0, kRemetente = 1, kFisica = 0, kJuridica = 1 };

QString campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsString(); }
rtl::Decimal decimal(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsDecimal(); }
qint64 inteiro(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsInteger(); }

Message novaMC(const char* classe) { return soap::wscargas::newMessage(classe); }

// An address of the service from the data set's columns, by the names given.
Message endereco(DataSet& d, const char* bairro, const char* cep, const char* cidade, const char* ibge, const char* ie,
                 const char* logradouro, const char* numero) {
    // The city is a message of its own inside the address. It is moved in, so localidade must not
    // be used after that.
    Message localidade = novaMC("Localidade2");
    localidade.set(u"Descricao", campo(d, cidade)).set(u"IBGE", inteiro(d, ibge));
    Message e = novaMC("Endereco2");
    e.set(u"Bairro", campo(d, bairro))
        .set(u"CEP", campo(d, cep))
        .set(u"Cidade", std::move(localidade))
        .set(u"InscricaoEstadual", campo(d, ie))
        .set(u"Logradouro", campo(d, logradouro))
        .set(u"Numero", campo(d, numero));
    return e;
}

// Runs a builder and puts the part's name in front of any error. The prefix ends with an open
// bracket that is closed here: a missing carrier reads "Erro na geração do Transportadora. (", a
// line break, then "Transportadora não informada ou não localizada.)".
template <class F>
Message gera(const char* prefixo, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        throw rtl::Exception(QString::fromUtf8(prefixo) + u'\n' + ExceptionMessage(e) + u')');
    }
}

bool naoIntegrado(DataSet& notas) { return notas.FieldByName(QStringLiteral("INTEGRADO")).AsInteger() != 1; }

}  // namespace

void TF_MultiCTe::ValidaSituacaoNotas() {
    exibirLog(QStringLiteral("Realizando validação da situação das NFe(s)."), clBlack);
    auto& q = *Q_NotasFiscais;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString s = campo(q, "SITUACAO");
        if (s == QLatin1String("P") || s == QLatin1String("V") || s == QLatin1String("I") || s == QLatin1String("D"))
            throw rtl::Exception(QStringLiteral("Existe(m) Nota(s) com a situação \"") + campo(q, "SITUACAO_NOTA") +
                                 QStringLiteral("\". Para o envio do Multi CTe todas as notas deverão estar com a situação \"Autorizada\"."));
    }
    exibirLog(QStringLiteral("Validação da situação das NFe(s) concluída."), clGreen);
}

// Reads the row the cursor of Q_NotasFiscais stands on, so it must be called inside the loop over
// the notes.
Message TF_MultiCTe::GeraDestinatario() {
    return gera("Erro na geração do Destinatário. (", [this] {
        auto& n = *Q_NotasFiscais;
        const QString tipo = campo(n, "TIPO_DEST");
        if (tipo.isEmpty()) throw rtl::Exception(QStringLiteral("Tipo de pessoa do destinatário não informado."));
        Message p = novaMC("Pessoa2");
        // The first letter of TIPO_DEST decides two fields. F gives kFisica; anything else gives
        // kJuridica, and a letter that is neither F nor J also sets ClienteExterior: "E" goes out
        // as kJuridica with ClienteExterior true.
        p.set(u"CPFCNPJ", campo(n, "CNPJ_CPF_DEST"))
            .set(u"CodigoAtividade", inteiro(n, "CODIGO_ATIVIDADE_DEST"))
            .set(u"Endereco", endereco(n, "BAIRRO_DEST", "CEP_DEST", "MUNICIPIO_DEST", "CODIGO_MUNICIPIO_DEST", "INSCRICAO_ESTADUAL_DEST",
                                       "LOGRADOURO_DEST", "NUMERO_DEST"))
            .set(u"NumeroCartaoCIOT", campo(n, "NUMERO_CARTAO_CIOT_DEST"))
            .set(u"RGIE", campo(n, "INSCRICAO_ESTADUAL_DEST"))
            .set(u"RazaoSocial", campo(n, "NOME_DEST"))
            .set(u"TipoPessoa", EnumValue{tipo.front() == u'F' ? kFisica : kJuridica})
            .set(u"ClienteExterior", tipo.front() != u'F' && tipo.front() != u'J');
        return p;
    });
}

Message TF_MultiCTe::GeraRemetente() {
    return gera("Erro na geração do Remetente. (", [this] {
        auto& r = *Q_Remetente;
        Message p = novaMC("Pessoa2");
        // The default is the reverse of the recipient's: only a type starting with J gives
        // kJuridica, and an empty one gives kFisica without an error.
        p.set(u"AtualizarEnderecoPessoa", true)
            .set(u"CPFCNPJ", campo(r, "CNPJ_CPF"))
            .set(u"CodigoAtividade", inteiro(r, "CODIGO_ATIVIDADE"))
            .set(u"Endereco", endereco(r, "BAIRRO", "CEP", "CIDADE", "CODIGO_MUNICIPIO_IBGE", "INSCRICAO_ESTADUAL", "ENDERECO", "NUMERO"))
            .set(u"NumeroCartaoCIOT", campo(r, "NUMERO_CARTAO_CIOT"))
            .set(u"RGIE", campo(r, "INSCRICAO_ESTADUAL"))
            .set(u"RazaoSocial", campo(r, "RAZAO_SOCIAL"))
            .set(u"NomeFantasia", campo(r, "NOME_FANTASIA"))
            .set(u"TipoPessoa", EnumValue{campo(r, "TIPO_PESSOA").startsWith(u'J') ? kJuridica : kFisica});
        return p;
    });
}

Message TF_MultiCTe::GeraTransportadora() {
    return gera("Erro na geração do Transportadora. (", [this] {
        auto& t = *Q_Transportadora;
        // B_LocalizaClick opens this query only when it has found the romaneio, so both a closed
        // query and an empty result have to be caught.
        if (!t.Active() || t.IsEmpty()) throw rtl::Exception(QStringLiteral("Transportadora não informada ou não localizada."));
        Message e = novaMC("Empresa3");
        e.set(u"CNPJ", campo(t, "CNPJ_CPF"))
            .set(u"Endereco", endereco(t, "BAIRRO", "CEP", "CIDADE", "CODIGO_MUNICIPIO_IBGE", "INSCRICAO_ESTADUAL", "ENDERECO", "NUMERO"))
            .set(u"LiberacaoParaPagamentoAutomatico", inteiro(t, "LIBERACAO_PAGAMENTO") == 1)
            .set(u"NomeFantasia", campo(t, "NOME_FANTASIA"))
            .set(u"RNTRC", campo(t, "RNTRC"))
            .set(u"RazaoSocial", campo(t, "RAZAO_SOCIAL"));
        return e;
    });
}

// Describes the vehicle the cursor of Q_Veiculo stands on; EnviaNota calls it once per row, for
// truck and trailers alike.
Message TF_MultiCTe::GeraVeiculo() {
    return gera("Erro na geração do Veiculo. (", [this] {
        auto& v = *Q_Veiculo;
        Message modelo = novaMC("ModeloVeicular2");
        modelo.set(u"CodigoIntegracao", campo(v, "CODIGO_MODELO_VEICULAR"))
            .set(u"Descricao", campo(v, "DESCRICAO_MODELO_VEICULAR"))
            .set(u"TipoModeloVeicular", EnumValue{int(inteiro(v, "TIPO_MODELO_VEICULAR_CARGA"))});
        Message m = novaMC("Veiculo4");
        // The type columns go out as they are, so they must hold the service's own numbers. The
        // ownership type comes from the romaneio and is thus the same for the truck and its
        // trailers.
        m.set(u"Ativo", true)
            .set(u"TipoVeiculo", EnumValue{int(inteiro(v, "TIPO_VEICULO"))})
            .set(u"TipoRodado", EnumValue{int(inteiro(v, "TIPO_RODADO"))})
            .set(u"TipoCarroceria", EnumValue{int(inteiro(v, "TIPO_CARROCERIA"))})
            .set(u"TipoPropriedadeVeiculo", EnumValue{int(inteiro(*Q_Romaneio, "TIPO_TRANSPORTE"))})
            .set(u"Placa", campo(v, "PLACA_VEICULO"))
            .set(u"Renavam", campo(v, "RENAVAM"))
            .set(u"RNTC", campo(v, "RNTRC"))
            .set(u"CapacidadeKG", inteiro(v, "CAPACIDADE_CARGA"))
            .set(u"UF", campo(v, "UF_PLACA"))
            .set(u"ModeloVeicular", std::move(modelo));
        return m;
    });
}

// Sends the note under the cursor and stores the protocols it gets back. The service is called
// before anything is stored, so a failure leaves no new protocol row, and the exception ends the
// run. With fecha the load is closed and its protocol is kept on the romaneio as well.
void TF_MultiCTe::EnviaNota(bool reenvio, bool fecha) {
    auto& n = *Q_NotasFiscais;
    // The service object receives a bare pointer to rio, so rio is declared first and, as a local,
    // destroyed last.
    auto rio = CriaClienteSOAP();
    auto cargas = soap::wscargas::GetICargas(false, EnderecoServico(0), rio.get());
    const QString pedido = campo(n, "SEQUENCIAL_PEDIDO"), numero = campo(n, "NUMERO_DOCUMENTO"), romaneio = campo(n, "SEQUENCIAL_ROMANEIO");
    // Finds the stored row of this romaneio and order, so a resend updates it and does not add a
    // second one.
    Q_ItemMultiCTe->Close();
    Q_ItemMultiCTe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(FSequencialRomaneio);
    Q_ItemMultiCTe->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(n.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    Q_ItemMultiCTe->Open();
    exibirLog(QStringLiteral("Preparando o ") + (reenvio ? QStringLiteral("reenvio") : QStringLiteral("envio")) + QStringLiteral(" da NFe: ") + numero,
              clBlack);

    Message carga = novaMC("CargaIntegracao2");
    carga.set(u"Destinatario", GeraDestinatario());
    Message filial = novaMC("Filial4");
    filial.set(u"CodigoIntegracao", campo(*Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE"));
    carga.set(u"Filial", std::move(filial));
    // The driver list is left out entirely when the note has no driver name.
    if (!campo(n, "NOME_MOTORISTA").isEmpty()) {
        Message motorista = novaMC("Motorista6");
        motorista.set(u"CPF", campo(n, "CPF_MOTORISTA"));
        carga.set(u"Motoristas", Array{std::move(motorista)});
    }
    // The romaneio number is the load number, so notes sent one by one with the same number name
    // the same load; the order number tells them apart.
    carga.set(u"NumeroCarga", romaneio)
        .set(u"NumeroPedidoEmbarcador", pedido)
        .set(u"PesoBruto", decimal(n, "PESO_BRUTO"))
        .set(u"PesoLiquido", decimal(n, "PESO_LIQUIDO"))
        .set(u"TipoPagamento", EnumValue{kPago})
        .set(u"TipoTomador", EnumValue{kRemetente})
        .set(u"Remetente", GeraRemetente())
        .set(u"OrdemEntrega", inteiro(n, "ORDEM_ENTREGA"))
        .set(u"Distancia", decimal(n, "TOTAL_KM"));

    auto& itens = *Q_ItensNotaFiscal;
    itens.Close();
    itens.ParamByName(QStringLiteral("id_nota_fiscal")).setValue(n.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    itens.Open();
    Array produtos;
    // Overwritten by each item, so the last item's cargo type describes the whole note. A note
    // without items sends both texts empty.
    QString codigoTipoCarga, descricaoTipoCarga;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        Message p = novaMC("Produto3");
        // Height, width and volume go out as zero and the lots as an empty list; the weights and
        // the price are those of the item row.
        p.set(u"CodigoProduto", campo(itens, "CODIGO_PRODUTO"))
            .set(u"DescricaoProduto", campo(itens, "DESCRICAO"))
            .set(u"CodigoGrupoProduto", campo(itens, "CODIGO_GRUPO"))
            .set(u"DescricaoGrupoProduto", campo(itens, "DESCRICAO_GRUPO"))
            .set(u"Altura", rtl::Decimal())
            .set(u"Largura", rtl::Decimal())
            .set(u"MetroCubito", rtl::Decimal())
            .set(u"PesoLiquidoUnitario", decimal(itens, "PESO_LIQUIDO"))
            .set(u"PesoUnitario", decimal(itens, "PESO_BRUTO"))
            .set(u"Quantidade", decimal(itens, "QUANTIDADE"))
            .set(u"UnidadeMedida", campo(itens, "UNIDADE_MEDIDA"))
            .set(u"ValorUnitario", decimal(itens, "VALOR_UNITARIO"))
            .set(u"ProdutoLotes", Array{});
        produtos.push_back(std::move(p));
        codigoTipoCarga = campo(itens, "CODIGO_TIPO_CARGA");
        descricaoTipoCarga = campo(itens, "DESCRICAO_TIPO_CARGA");
    }
    carga.set(u"Produtos", std::move(produtos));
    Message operacao = novaMC("TipoOperacao2");
    operacao.set(u"CodigoIntegracao", campo(*Q_Romaneio, "TIPO_OPERACAO")).set(u"Descricao", campo(*Q_Romaneio, "DESCRICAO_TIPO_OPERACAO"));
    carga.set(u"TipoOperacao", std::move(operacao));
    Message tipoCarga = novaMC("TipoCargaEmbarcador2");
    tipoCarga.set(u"CodigoIntegracao", codigoTipoCarga).set(u"Descricao", descricaoTipoCarga);
    carga.set(u"TipoCargaEmbarcador", std::move(tipoCarga));
    carga.set(u"TransportadoraEmitente", GeraTransportadora());

    // The service reads the composition's model from the truck: the last trailer's model is
    // carried onto it.
    std::optional<Message> tracao;
    // The model fields below are overwritten by each vehicle row. With a truck followed by
    // trailers A and B, B's model remains; a truck alone keeps its own.
    Array reboques;
    QString codigoModelo, descricaoModelo;
    qint64 tipoModelo = 0;
    auto& v = *Q_Veiculo;
    for (v.First(); !v.Eof(); v.Next()) {
        if (inteiro(v, "ORDEM") == 1) {
            tracao = GeraVeiculo();
            codigoModelo = campo(v, "CODIGO_MODELO_VEICULAR");
            descricaoModelo = campo(v, "DESCRICAO_MODELO_VEICULAR");
            tipoModelo = inteiro(v, "TIPO_MODELO_VEICULAR_CARGA");
        } else {
            reboques.push_back(GeraVeiculo());
            codigoModelo = campo(v, "CODIGO_MODELO_VEICULAR");
            descricaoModelo = campo(v, "DESCRICAO_MODELO_VEICULAR");
            tipoModelo = inteiro(v, "TIPO_MODELO_VEICULAR_CARGA");
        }
    }
    // With no truck the load goes out without vehicle and model. Trailers without a truck do not
    // get this far, because btnEnviarNFeClick has refused them.
    if (tracao) {
        // This refers to the model inside the truck's message, so the change must be made before
        // the truck is moved into the load.
        Message& modeloTracao = tracao->get(u"ModeloVeicular").message();
        modeloTracao.set(u"CodigoIntegracao", codigoModelo).set(u"Descricao", descricaoModelo).set(u"TipoModeloVeicular", EnumValue{int(tipoModelo)});
        tracao->set(u"Reboques", std::move(reboques));
        carga.set(u"Veiculo", std::move(*tracao));
        Message modelo = novaMC("ModeloVeicular2");
        modelo.set(u"CodigoIntegracao", codigoModelo);
        carga.set(u"ModeloVeicular", std::move(modelo));
    }
    carga.set(u"FecharCargaAutomaticamente", fecha);

    // The client's hooks fill FXMLRequest and FXMLResponse during this call; the log entries below
    // take their texts from there.
    const auto r = cargas->AdicionarCarga(carga);
    const int codigo = r.CodigoMensagem();
    const QString texto = r.Mensagem();
    const RecursoMultiCTe& recurso = RecursoMultiCTePorNome("AdicionarCarga");
    const QString chave = campo(n, "ID_NOTA_FISCAL");
    // Points into the answer, so r has to stay alive while the protocols are read. Without an
    // object both protocols are simply absent.
    const Message* protocolos = r.Objeto();
    const auto protocoloCarga = protocolos ? soap::wscargas::protocoloIntegracaoCarga(*protocolos) : std::nullopt;
    const auto protocoloPedido = protocolos ? soap::wscargas::protocoloIntegracaoPedido(*protocolos) : std::nullopt;
    // A success without both protocols leaves nothing to store: it stays pending.
    if (SucessoMultiCTe(recurso, codigo) && (!protocoloCarga || !protocoloPedido)) {
        QString identificador = QString::fromUtf8(recurso.identificadorFalha);
        identificador.replace(QStringLiteral("%1"), romaneio).replace(QStringLiteral("%2"), numero);
        // Logged as pending although the code itself means success. RegistraRetornoMultiCTe would
        // mark it concluded, so the entry is written directly and the exception is thrown here.
        GravaLogIntegracao(QString::fromLatin1(recurso.nome), chave, FXMLResponse, FXMLRequest, true,
                           QString::number(codigo) + QStringLiteral(" - ") + texto, identificador);
        throw rtl::Exception(QStringLiteral("Retorno sem protocolo da carga. Código Retorno: ") + QString::number(codigo) +
                             QStringLiteral(" Mensagem: ") + texto);
    }
    if (SucessoMultiCTe(recurso, codigo)) {
        exibirLog(QStringLiteral("NFe: ") + numero + QStringLiteral(" adicionada a carga com sucesso!"), clGreen);
        exibirLog(QStringLiteral(" "), clBlack);
    }
    // The values dereferenced further down rely on this call throwing for a failure code and on
    // the check above for an absent protocol.
    RegistraRetornoMultiCTe(recurso, chave, {romaneio, numero, protocoloPedido ? QString::number(*protocoloPedido) : QString()}, codigo, texto);

    auto& item = *Q_ItemMultiCTe;
    if (item.IsEmpty())
        item.Insert();
    else
        item.Edit();
    item.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(n.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    // Accepting the note is only the first half: btnResolveNFeClick takes every note in A or T
    // whose INTEGRADO is not 1. A resend therefore puts the note back in line for resolving.
    item.FieldByName(QStringLiteral("INTEGRADO")).SetValue(0);
    item.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetValue(qint64(*protocoloPedido));
    item.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO_CARGA")).SetValue(qint64(*protocoloCarga));
    item.Post();

    // Only the closing note writes the romaneio's row, so a run that fails earlier does not store
    // a new load protocol there. When several rows exist the last one is updated.
    if (fecha) {
        auto& rm = *Q_RomaneioMultiCTe;
        if (rm.IsEmpty()) {
            rm.Insert();
        } else {
            rm.Last();
            rm.Edit();
        }
        rm.FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).SetValue(qint64(*protocoloCarga));
        rm.Post();
    }
}

// Checks settings, notes and vehicles before the first note leaves, so a problem found there sends
// nothing. Once sending has begun an error stops the remaining notes, but those already accepted
// keep their stored protocols.
void TF_MultiCTe::btnEnviarNFeClick(QObject*) {
    ExecutaAcao([this] {
        RichProgresso->clear();
        revisaoLog_ = -1;
        const bool reenvio = btnEnviarNFe->Caption() == QLatin1String("Reenvia");
        const QString modo = reenvio ? QStringLiteral("reenvio") : QStringLiteral("envio");
        auto reabreRomaneioMultiCTe = [this] {
            Q_RomaneioMultiCTe->Close();
            Q_RomaneioMultiCTe->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(FSequencialRomaneio);
            Q_RomaneioMultiCTe->Open();
        };
        try {
            ValidaConfiguracaoAPI();
            exibirLog(QStringLiteral("Iniciando o Envio da Carga."), clBlack);
            ValidaSituacaoNotas();
            reabreRomaneioMultiCTe();

            Q_Veiculo->Close();
            Q_Veiculo->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(QString::number(FSequencialRomaneio));
            Q_Veiculo->Open();
            // Trailers with no truck would go out on a truck that does not exist.
            QStringList reboques;
            bool temTracao = false;
            for (Q_Veiculo->First(); !Q_Veiculo->Eof(); Q_Veiculo->Next())
                if (inteiro(*Q_Veiculo, "ORDEM") == 1)
                    temTracao = true;
                else
                    reboques << campo(*Q_Veiculo, "PLACA_VEICULO");
            // A romaneio with no vehicle at all passes this test; only trailers on their own are
            // refused, with their plates in the message.
            if (!temTracao && !reboques.isEmpty())
                throw rtl::Exception(QStringLiteral("Veículo de tração não informado para o(s) reboque(s) ") + reboques.join(QStringLiteral(", ")) +
                                     u'.');

            // The note that closes the load is the last one this run sends: cancelled notes must
            // not hold it open, and no note may go to a load already closed (a resend sends the
            // integrated notes too).
            auto& n = *Q_NotasFiscais;
            // Judges the note under the cursor. For notes A with INTEGRADO 1, A with 0 and one in
            // another situation, a first send takes only the second, a resend the first two.
            auto deveEnviar = [&] {
                const QString s = campo(n, "SITUACAO");
                if (s != QLatin1String("A") && s != QLatin1String("T")) return false;
                return reenvio || n.FieldByName(QStringLiteral("INTEGRADO")).AsInteger() == 0;
            };
            QVariant fechamento;
            // A first pass finds the last note to go. With 10 and 11 in A and 12 in another
            // situation, fechamento ends as 11, so 11 closes the load and 12 is never sent.
            for (n.First(); !n.Eof(); n.Next())
                if (deveEnviar()) fechamento = n.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
            // Both passes must choose the same notes. They do, because EnviaNota stores into the
            // integration rows and leaves Q_NotasFiscais unchanged.
            for (n.First(); !n.Eof(); n.Next())
                if (deveEnviar()) EnviaNota(reenvio, fechamento.isValid() && n.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value() == fechamento);
        } catch (const rtl::EAbort&) {
            // Passed on so that ExecutaAcao ends the action silently; the reading of the load's
            // state below is skipped as well.
            throw;
        } catch (const std::exception& e) {
            // A row left half filled is dropped, so that reopening the query below does not meet
            // an open edit.
            for (auto* q : {Q_ItemMultiCTe, Q_RomaneioMultiCTe})
                if (q->Editing()) q->Cancel();
            exibirLog(QStringLiteral(" "), clBlack);
            exibirLog(QStringLiteral("Erro no ") + modo + QStringLiteral(" da Carga. (\n") + ExceptionMessage(e) + u')', clRed);
        }
        // Runs after a failed send too, since earlier notes may have changed the load. Errors are
        // ignored here because the send's own result has already been shown.
        try {
            reabreRomaneioMultiCTe();
            if (!Q_RomaneioMultiCTe->IsEmpty()) Q_RomaneioMultiCTe->Last();
            // With no stored row an invalid value is passed, and AtualizaSituacaoCarga then
            // returns without calling the service.
            AtualizaSituacaoCarga(Q_RomaneioMultiCTe->IsEmpty() ? QVariant() : Q_RomaneioMultiCTe->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).Value());
        } catch (const std::exception&) {
        }
    });
}

void TF_MultiCTe::btnResolveNFeClick(QObject*) {
    // Tested before ExecutaAcao, which disables the button itself; it also stops a call that did
    // not come from a click.
    if (!btnResolveNFe->isEnabled()) return;
    ExecutaAcao([this] {
        // The load's state is read back however the phases end, from its live row as it stands
        // then; ExecutaAcao refreshes after it.
        rtl::ScopeExit situacao([this] {
            try {
                ReabreRomaneioMultiCTe();
            } catch (const std::exception&) {
            }
            AtualizaSituacaoCarga(Q_RomaneioMultiCTe->IsEmpty() ? QVariant() : Q_RomaneioMultiCTe->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).Value());
        });
        try {
            // While the cancellation stands at E only its progress is asked for; no note is
            // delivered and no new document is searched for.
            if (Q_Romaneio->FieldByName(QStringLiteral("SITUACAO_CANCELAMENTO")).AsString() == QLatin1String("E")) {
                ConsultaCancelamentoCarga(qint32(Q_Romaneio->FieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).AsInteger()));
            } else {
                auto& n = *Q_NotasFiscais;
                // Read again so that the protocols and INTEGRADO are those now stored, and the
                // cursor starts on current rows.
                n.Close();
                n.Open();
                for (n.First(); !n.Eof(); n.Next()) {
                    const QString s = campo(n, "SITUACAO");
                    if ((s != QLatin1String("A") && s != QLatin1String("T")) || !naoIntegrado(n)) continue;
                    const QVariant pedido = n.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
                    // Two steps per note: the XML is delivered first, and the token it returns is
                    // then tied to the order through the stored protocols. An error in either step
                    // ends the loop and skips the document searches below.
                    const Message token = EnviaXMLNFe(pedido, n.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
                    // The load's protocol comes first and the order's second; both are plain
                    // numbers, so swapping them would still compile.
                    const Message protocolos = soap::wsnfe::Protocolos4(qint32(inteiro(n, "PROTOCOLO_INTEGRACAO_CARGA")),
                                                                        qint32(inteiro(n, "PROTOCOLO_INTEGRACAO")));
                    IntegraNotaFiscal(protocolos, token, pedido);
                }
                BuscaCTes();
                BuscaMDFes();
            }
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            for (auto* q : {Q_ItemMultiCTe, Q_RomaneioMultiCTe})
                if (q->Editing()) q->Cancel();
            exibirLog(QStringLiteral(" "), clBlack);
            exibirLog(QStringLiteral("Erro ao resolver a Carga. (\n") + ExceptionMessage(e) + QStringLiteral("\n)"), clRed);
        }
        // Runs even after an error shown above, so CTes that already exist are still brought in.
        // Only an EAbort skips it.
        ImportaCTesMultiCTe();
    });
}

// Asks the service for the load's state and stores its name on the romaneio's row, where
// B_LocalizaClick finds it. Without a positive protocol, an accepted code or a state name it
// returns and changes nothing.
void TF_MultiCTe::AtualizaSituacaoCarga(const QVariant& protocoloCarga) {
    try {
        if (protocoloCarga.isNull() || !protocoloCarga.isValid() || protocoloCarga.toLongLong() <= 0) return;
        auto rio = CriaClienteSOAP();
        auto cargas = soap::wscargas::GetICargas(false, EnderecoServico(0), rio.get());
        const auto r = cargas->BuscarSituacaoCarga(soap::wscargas::Protocolos4(qint32(protocoloCarga.toLongLong())));
        if (r.CodigoMensagem() < 0 || r.CodigoMensagem() > 299) return;
        const auto situacoes = r.Objeto();
        // Tested before the first entry is read, as an accepted answer can still carry an empty
        // list.
        if (situacoes.empty()) return;
        const QString nome = situacoes.front().NomeSituacaoCarga();
        if (nome.isEmpty()) return;
        auto& rm = *Q_RomaneioMultiCTe;
        // The row is read again only after the service has answered, so the edit starts from what
        // is stored now. If there is none, a new row is created just to hold the state.
        rm.Close();
        rm.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(FSequencialRomaneio);
        rm.Open();
        if (rm.IsEmpty()) {
            rm.Insert();
        } else {
            rm.Last();
            rm.Edit();
        }
        rm.FieldByName(QStringLiteral("SITUACAO_CARGA_MULTICTE")).SetValue(nome);
        rm.Post();
    } catch (const std::exception&) {
        // The state is only shown: a failed query leaves the row as it was.
        if (Q_RomaneioMultiCTe->Editing()) Q_RomaneioMultiCTe->Cancel();
    }
}

// Registers the form as a modal screen. Takes must come before Register: it binds Integra, which
// accepts the request carrying the romaneio number, to the definition being handed over.
void RegistraMultiCTe() {
    ScreenDef def{velmo::telas::kMultiCTe, [](Form* dono) { return Form::Create<TF_MultiCTe>(dono); }, ModalRule::Modal, {}};
    def.Takes(&TF_MultiCTe::Integra);
    ScreenRegistry::Register(def);
}

}  // namespace freight
