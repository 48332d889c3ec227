// The manifest tab of both e-document panels. The panels name their widgets alike, so each step is
// written once over the panel's type and both panels reach it through the functions of the header.
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDoc_MDFe.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocObservacao_Abertura.h"
#include "edoc/U_eDoc_MDFe_SQL.h"
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {


// The tab's own queries and grid, made once per panel and found again by name.
template <class P>
Query& consultaMDFe(P& p, const char* nome, const char* sql) {
    const QString n = QString::fromLatin1(nome);
    // The name is the key: the SQL text is used only when the query is first made, and a later
    // call with the same name returns the existing object with whatever SQL it holds by then. The
    // search covers direct children only, so a query of that name owned by a nested widget is not
    // picked up.
    if (auto* q = p.template findChild<Query*>(n, Qt::FindDirectChildrenOnly)) return *q;
    auto* q = new Query(&p);
    q->setObjectName(n);
    q->SetSql(QString::fromUtf8(sql));
    return *q;
}

// Makes the list query on first use and keeps it in p.Q_MDFe, but does not open it. The callers
// decide when to open, because reopening drops the ticks that exist only in memory.
template <class P>
Query& listaMDFe(P& p) {
    if (!p.Q_MDFe) {
        p.Q_MDFe = &consultaMDFe(p, "Q_MDFe", Q_MDFe_SQL);
        p.Q_MDFe->CachedUpdates = true;  // the ticks stay in memory
        // The two formats are set again after each opening, so any SQL put on this query has to
        // return both columns. That includes the one habilitaViagem puts in place of the first.
        p.Q_MDFe->AfterOpen = [](DataSet& d) {
            d.FieldByName(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")).DisplayFormat = QStringLiteral("#,0.00");
            d.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).DisplayFormat = QStringLiteral("#,0");
        };
    }
    return *p.Q_MDFe;
}

// Declared ahead because the button made in gradeDe calls it, while its own body reaches gradeDe
// again through selecionar.
template <class P>
void btnObservacaoMDFe(P& p);

// The two overloads let gradeDe stay one template: the panel's type decides at compile time
// whether the button gets a handler.
void ligaCondutor(TF_eDoc& p, Button& b) {
    b.OnClick = [&p](QObject*) { btnInserirCondutorClick(p); };
}
// The in-process panel has no document-server client for the driver event.
void ligaCondutor(TF_eDoc_Nativo&, Button&) {}

// Builds the tab's content on the first call and returns the same grid afterwards. Every step that
// needs the grid goes through here, so none depends on another having built it first.
template <class P>
Grid& gradeDe(P& p) {
    // This early return keeps a second layout, button bar and data source from being put on the
    // tab. It finds the grid by object name, so the name here and the one given to the new Grid
    // below must stay the same.
    if (auto* g = p.TabSheetMDFe->template findChild<Grid*>(QStringLiteral("cxGridDBTMDFe"))) return *g;
    Query& q = listaMDFe(p);
    // The data source is bound to the query object, not to its SQL, so the grid keeps following
    // the list when habilitaViagem changes the statement.
    auto* ds = new DataSource(&p, QStringLiteral("DS_MDFe"), &q);
    auto* l = new QVBoxLayout(p.TabSheetMDFe);
    l->setContentsMargins(2, 2, 2, 2);
    auto* barra = new QHBoxLayout;
    auto* obs = new Button(p.TabSheetMDFe, QStringLiteral("btnObservacaoMDFe"), QStringLiteral("Observações"));
    auto* condutor = new Button(p.TabSheetMDFe, QStringLiteral("btnInserirCondutor"), QStringLiteral("Inserir Condutor"));
    barra->addWidget(obs);
    barra->addWidget(condutor);
    barra->addStretch();
    l->addLayout(barra);
    // No step of the panels shows the driver button again.
    condutor->hide();
    obs->OnClick = [&p](QObject*) { btnObservacaoMDFe(p); };
    ligaCondutor(p, *condutor);
    auto* g = new Grid(p.TabSheetMDFe, QStringLiteral("cxGridDBTMDFe"), ds);
    l->addWidget(g);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // The field names are also the keys by which the view is read. selecionar takes SEL and the
    // hidden ID_MDFE from it, and remarca takes NUMERO_MDFE, so those columns have to stay even
    // where the user does not see them.
    AddColumns(g, {
                      {.Caption = "", .FieldName = "SEL", .Width = 24, .CheckBox = true},
                      {.Caption = "Mod", .FieldName = "MODELO_CODIGO_DOCUMENTO", .Width = 36},
                      {.Caption = "Esp", .FieldName = "ESPECIE", .Width = 40},
                      {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
                      {.Caption = "Documento", .FieldName = "NUMERO_MDFE", .Width = 80},
                      {.Caption = "MDFe", .FieldName = "ID_MDFE", .Visible = false},
                      {.Caption = "Situação", .FieldName = "DESCRICAO_SITUACAO", .Width = 100},
                      {.Caption = "Modo", .FieldName = "MODO", .Width = 90},
                      {.Caption = "Tipo MDFe", .FieldName = "DESCRICAO_TIPO_EMITENTE", .Width = 200},
                      {.Caption = "Emitente", .FieldName = "EMITENTE_ID_ENTIDADE", .Visible = false},
                      {.Caption = "Emitente", .FieldName = "EMITENTE_RAZAO_SOCIAL", .Width = 200},
                      {.Caption = "Placa", .FieldName = "VEICULO1_PLACA", .Width = 70},
                      {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 120},
                      {.Caption = "Valor Carga", .FieldName = "TOTAL_VALOR_MERCADORIA_TRANSP", .Width = 90, .Alignment = direita},
                      {.Caption = "Usuário Criação", .FieldName = "USUARIO_CRIACAO", .Width = 90},
                      {.Caption = "Qtd Doc.", .FieldName = "TOTAL_QUANTIDADE_DOC", .Width = 60, .Alignment = direita},
                      {.Caption = "Usuário Cancelamento", .FieldName = "USUARIO_CANCELAMENTO", .Width = 90},
                      {.Caption = "Data Cancelamento", .FieldName = "DATA_CANCELAMENTO", .Width = 120},
                      {.Caption = "Chave Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
                  });
    return *g;
}

// The observation row of a manifest and its update object, the text written back to the manifest.
class ObservacaoMDFe : public QObject {
public:
    // Both the query and the data source have this object as parent. The query is a member, so it
    // is destroyed before the QObject base deletes its remaining children and is not deleted
    // twice. The data source is made with new and is left to that base.
    explicit ObservacaoMDFe(QObject* dono) : QObject(dono), consulta(this) {
        // btnObservacaoMDFe finds the object again by this name, so it must stay unique among the
        // panel's direct children.
        setObjectName(QStringLiteral("ObservacaoMDFe"));
        consulta.setObjectName(QStringLiteral("Q_ObservacoesMDFe"));
        consulta.SetSql(QString::fromUtf8(Q_Observacoes_SQL));
        // The query is paired with an update statement of its own, and with CachedUpdates on,
        // edits to the text are held in the query until they are applied through it.
        atualiza.ModifySQL = QString::fromUtf8(upd_Observacoes_Modify_SQL);
        consulta.UpdateObject = &atualiza;
        consulta.CachedUpdates = true;
        fonte = new DataSource(this, QStringLiteral("DS_ObservacoesMDFe"), &consulta);
    }
    Query consulta;
    platform::db::UpdateSql atualiza;
    DataSource* fonte = nullptr;
};

// Steps 1 and 2: only the manifest tab, the buttons of a manifest list.
template <class P>
void mostraSoAbaMDFe(P& p) {
    // Hides the other document tabs before the manifest tab is shown and made active, so the user
    // is left with one tab whatever the panel displayed before.
    for (TabSheet* t : {p.TabSheetCTe, p.TabSheetNFSe, p.TabSheetOrdemCompra, p.TabSheetRomaneio, p.TabSheetNFe, p.TabSheetViagem})
        t->SetTabVisible(false);
    p.TabSheetMDFe->SetCaption(QStringLiteral("MDFe"));
    p.TabSheetMDFe->SetTabVisible(true);
    p.pcDocumentos->SetActivePage(p.TabSheetMDFe);
    for (QWidget* w : std::initializer_list<QWidget*>{p.btnEncerra, p.btnPreview, p.btnExporta, p.Panel4}) w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{p.btnComprovante, p.btnInutiliza, p.btnDocumentos, p.btnTermoCompromisso, p.BtnCertificados})
        w->hide();
    p.LblDanfeDacte->SetCaption(QStringLiteral("DAMDFE"));
}

// Step 4 of the document-server panel: the server of the first manifest's issuer.
void preparaMDFe(TF_eDoc& p, Query& lista) {
    // Reads the current row of the list, so the list must be open and not empty. gerenciar makes
    // sure of both by returning early on an empty list.
    p.carregarParametrosEdoc(lista.FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value());
    p.VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    // Read only after carregarParametrosEdoc has run. If the parameter query is closed or has no
    // row, the contingency reasons are loaded from an empty text instead of from a missing field.
    Query& par = *p.servidor.Q_Parametros;
    p.carregarMotivosContingencia(par.Active() && !par.IsEmpty() ? par.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString()
                                                                 : QString());
    carregarModosMDFe(*p.comboModo);
}

// Step 4 of the in-process panel: its parameters for the manifests' company, the component's
// status, mode and environment.
void preparaMDFe(TF_eDoc_Nativo& p, Query&) {
    // The parameters are opened first because the contingency reasons below are read from
    // Q_Parametros. The list argument is not used by this panel and is there only so that
    // gerenciar can call both overloads alike.
    p.abrirParametros();
    p.VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    Query& par = *p.Q_Parametros;
    p.carregarMotivosContingencia(par.Active() && !par.IsEmpty() ? par.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString()
                                                                 : QString());
    carregarModosMDFe(*p.comboModo);
    // Index 0 is "Normal" in the list that carregarModosMDFe has just filled, so the items must be
    // loaded before this line.
    p.comboModo->SetItemIndex(0);
    p.atualizarSituacaoSefazMDFe();
    // The component may be absent, and then the contingency box is hidden. The box follows the
    // component's own mode, not the entry chosen in the combo.
    p.GroupBoxMotivoContingencia->setVisible(p.spdMDFe && p.spdMDFe->ModoOperacao == platform::fiscal::TspdMDFe::moContingencia);
    // Only a present component whose environment is 0 is labelled "Produção". Any other value, and
    // a missing component, give "Homologação".
    p.lblAmbiente->SetCaption(p.spdMDFe && p.spdMDFe->GetAmbiente() == 0 ? QStringLiteral("Produção") : QStringLiteral("Homologação"));
}

// The full opening of the panel for manifests. The grid is built before the list is opened so that
// it is already bound to it, and the issuer's settings are prepared only once a row exists. With
// no rows the user gets the warning and the modal panel is not shown.
template <class P>
void gerenciar(P& p) {
    gradeDe(p);
    mostraSoAbaMDFe(p);
    Query& q = listaMDFe(p);
    // Closing before opening forces a fresh read and drops ticks left from an earlier use. The SQL
    // is whatever the query currently holds, which after habilitaViagem is the trip's list.
    q.Close();
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    preparaMDFe(p, q);
    p.ShowModal();
}

// Declared ahead because btnObservacaoMDFe below needs the selection, while the definition comes
// after it.
template <class P>
Query& selecionar(P& p);

// The dialog is given the first selected manifest's state and edits that manifest's text, the one
// it shows.
template <class P>
void btnObservacaoMDFe(P& p) {
    Query& selecao = selecionar(p);
    // The check refuses an empty selection and one holding any manifest not in state "D". It walks
    // the rows through numerosFora, which goes back to the first row, and that is the row read
    // from here on.
    validarSelecaoObservacaoMDFe(selecao);
    auto* obs = p.template findChild<ObservacaoMDFe*>(QStringLiteral("ObservacaoMDFe"), Qt::FindDirectChildrenOnly);
    if (!obs) obs = new ObservacaoMDFe(&p);
    Query& q = obs->consulta;
    q.Close();
    q.ParamByName(QStringLiteral("ID_MDFE")).setValue(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger());
    // The observation query takes three document keys. The other two are set to null explicitly so
    // that ID_MDFE is the only key with a value.
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(QVariant());
    q.ParamByName(QStringLiteral("ID_CTE")).setValue(QVariant());
    q.Open();
    AberturaObservacao abertura;
    abertura.situacao = selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
    abertura.tipo = q.FieldByName(QStringLiteral("TIPO")).AsString();
    abertura.database = &platform::db::Database::byName(QStringLiteral("Data_Base"));
    // The dialog receives a pointer to the data source. It belongs to the ObservacaoMDFe object
    // held by the panel, so it outlives this local structure.
    abertura.dsObservacoes = obs->fonte;
    abertura.telaEdoc = &p;
    ScreenRegistry::Open(QStringLiteral("TF_eDocObservacao"), &p, abertura);
}

// Turns the ticks into a result set. The ticks are not in the database, so the ids of the ticked
// rows are put into IN list 1 and the selection query is opened again. With ids 10, 11 and 12
// ticked 1, 0 and 1, the list receives 10 and 12. The returned query is shared per panel: the next
// call closes and reopens it, so an earlier reference then shows the new selection.
template <class P>
Query& selecionar(P& p) {
    // List 1 is emptied before the new ids go in, otherwise manifests from an earlier selection
    // would still count as selected.
    velmo::LimpaClausulaIn(1);
    Grid& g = gradeDe(p);
    QList<long long> ids;
    // Goes through the rows of the view, not of the dataset, so a ticked manifest that the grid
    // does not currently show is left out.
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1")) ids << g.ViewValue(r, QStringLiteral("ID_MDFE")).toLongLong();
    velmo::InsereClausulaInNumeros(1, ids);
    Query& s = consultaMDFe(p, "Q_MDFeSelecionado", Q_MDFeSelecionado_SQL);
    s.Close();
    s.Open();
    return s;
}

// The tick of every list row shown in the grid set by `novo` (edit and post on the cached list).
template <class P>
void remarca(P& p, const std::function<int(int)>& novo) {
    Grid& g = gradeDe(p);
    Query& q = listaMDFe(p);
    // The numbers are copied before anything is changed, because Locate, Edit and Post below move
    // and alter the dataset the view is drawn from.
    QList<QVariant> numeros;
    for (int r = 0; r < g.ViewRowCount(); ++r) numeros << g.ViewValue(r, QStringLiteral("NUMERO_MDFE"));
    for (const QVariant& n : numeros) {
        // A number no longer found in the list is skipped, so Edit is not applied to whichever row
        // happens to be current.
        if (!q.Locate(QStringLiteral("NUMERO_MDFE"), n)) continue;
        q.Edit();
        // `novo` receives the row's present tick and returns the new one: marking all ignores the
        // argument, while inverting depends on it.
        q.FieldByName(QStringLiteral("SEL")).SetValue(novo(q.FieldByName(QStringLiteral("SEL")).AsInteger()));
        q.Post();
    }
    q.First();
}

// Rereads the list from the database and ticks again the manifests in `manifestos`, matched by
// ID_MDFE. It is a convenience after an operation, so a failure is only written to the log and
// does not reach the caller.
template <class P>
void remarcaSelecao(P& p, DataSet& manifestos) {
    try {
        Query& q = listaMDFe(p);
        q.Close();
        // The list is closed before the open transaction is rolled back and is read again only
        // afterwards, so the states shown are those of a new read.
        platform::db::DesfazTransacaoAberta(platform::db::Database::byName(QStringLiteral("Data_Base")));
        reabrirComSelecao(q, manifestos, QStringLiteral("ID_MDFE"));
    } catch (const std::exception& e) {
        p.exibirLog(ExceptionMessage(e), clBlack);
    }
}

// Checks a selection before sending ('E') or resolving (any other letter). The checks do not stop
// at the first failure: each one that fails shows its own warning and clears `ok`, so one call can
// show up to three messages.
template <class P>
bool validarOperacao(P& p, DataSet& selecao, char operacao) {
    bool ok = true;
    const auto aviso = [&ok](const char* texto) {
        MessageDlg(QString::fromUtf8(texto), MsgDlgType::mtWarning, mbOK);
        ok = false;
    };
    // 1.
    if (!selecao.Active() || selecao.IsEmpty()) aviso("Atenção! Selecione um MDFe para prosseguir! ");
    // 2.
    const bool envio = operacao == 'E';
    // The query looks for manifests outside the required state, so any row means a refusal.
    // Sending requires "D" and resolving requires "P". The state is its only bound parameter; no
    // ids are passed here.
    if (!Sql(Q_MDFeForaDaSituacao_SQL, {{"situacao", envio ? QStringLiteral("D") : QStringLiteral("P")}}).Open().IsEmpty())
        aviso(envio ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em Processamento."
                    : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe em Digitação.");
    // 3.
    if (envio && p.comboModo->ItemIndex() == 1 && p.ComboBoxMotivoContingencia->Text().trimmed().isEmpty())
        aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
    // The contingency check above applies only to sending, with entry 1 of carregarModosMDFe
    // chosen. A reason made only of spaces counts as missing.
    return ok;
}

// The numbers of the selection's manifests whose state fails `aceita`, joined with ",".
QString numerosFora(DataSet& selecao, const std::function<bool(const QString&)>& aceita) {
    // For manifests 10, 11 and 12 in states D, A and D, with a test that accepts only "D", the
    // result is "11". The callers take an empty text to mean that the whole selection is
    // acceptable.
    QStringList fora;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (!aceita(selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString()))
            fora << selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
    // Puts the cursor back on the first row, since the loop ends past the last one and callers go
    // on to read fields from this selection.
    selecao.First();
    return fora.join(u',');
}

// One committed write; a failure raised with the prefix and the database's message.
void gravaMDFe(const char* sql, const platform::db::Params& params, const QString& prefixo) {
    try {
        // The statement runs inside the helper, so an exception from Exec leaves through it before
        // the message is built below.
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")),
                                                     [&] { Sql(sql, params).Exec(); });
    } catch (const rtl::EAbort&) {
        // An abort is passed on unchanged. Caught by the general handler, it would turn into an
        // ordinary error with a text.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(prefixo + ExceptionMessage(e));
    }
}

// The same write with the replication mode on, switched off again also when the write fails.
void gravaMDFeReplicando(const char* sql, const platform::db::Params& params, const QString& prefixo) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            // The switch on, the write and the switch off run in this order within one unit of
            // work. If Exec throws, the last line is skipped, which is why the handler below
            // switches the mode off itself.
            Sql(HabilitaReplicacaoMDFe_SQL, {}).Open();
            Sql(sql, params).Exec();
            Sql(DesabilitaReplicacaoMDFe_SQL, {}).Open();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The second switch off has its own try, so that a failure in it does not replace the
        // error of the write, which is the one reported.
        try {
            Sql(DesabilitaReplicacaoMDFe_SQL, {}).Open();
        } catch (...) {
        }
        throw rtl::Exception(prefixo + ExceptionMessage(e));
    }
}

// From the first call on, the panel's list is that of the load's master load and of the trip.
template <class P>
void habilitaViagem(P& p, long long sequencial_romaneio, long long id_cte_viagem) {
    // The grid is built first so that the list is already bound to it when the new SQL is opened.
    gradeDe(p);
    Query& q = listaMDFe(p);
    q.Close();
    // Replaces the SQL on the same query object, and nothing here puts the first statement back.
    // Later reopenings, such as in marcarTodosMDFe, therefore read the same trip with the
    // parameters set here.
    q.SetSql(QString::fromUtf8(Q_MDFeRomaneioViagem_SQL));
    q.ParamByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio);
    q.ParamByName(QStringLiteral("id_cte_viagem")).setValue(id_cte_viagem);
    q.Open();
    // The tab is made visible when there are manifests, but an empty result does not hide it, so a
    // tab already shown stays.
    if (!q.IsEmpty()) p.TabSheetMDFe->SetTabVisible(true);
}

// Asks first whether the load or trip has a manifest at all. Without one, the panel's list keeps
// its SQL and its ticks, and no grid is built.
template <class P>
void verificaViagem(P& p, long long sequencial_romaneio, long long id_cte_viagem) {
    Sql consulta(Q_VerificaFatVia_MDFe_SQL, {{"sequencial_romaneio", sequencial_romaneio}, {"id_cte_viagem", id_cte_viagem}});
    if (!consulta.Open().IsEmpty()) habilitaViagem(p, sequencial_romaneio, id_cte_viagem);
}

// The two panels spell this method differently; the overloads let exportarXML call it under one
// name.
void reabilitaBotoes(TF_eDoc& p) { p.habilitarBotoes(true, false); }
void reabilitaBotoes(TF_eDoc_Nativo& p) { p.habilitaBotoes(true, false); }

// The document server's XML of the manifest, as received.
QByteArray xmlMDFe(TF_eDoc& p, const QString& chave, const QByteArray&) {
    // The key is encoded because it becomes part of the address. The reply is checked as text for
    // an error message before it is returned, but the bytes go back undecoded, so the file holds
    // exactly what was received.
    const QByteArray xml = p.servidor.getBytes(QStringLiteral("/VoruzizEROVad/mdfe/xml?ChaveNota=") + TClienteServidorEdoc::codifica(chave));
    p.validaException(QString::fromUtf8(xml));
    return xml;
}
// The XML stored on the manifest.
QByteArray xmlMDFe(TF_eDoc_Nativo&, const QString&, const QByteArray& armazenado) { return armazenado; }

// Writes one manifest's XML to `pasta` as the key plus ".xml", replacing a file of the same name.
// A failure is shown to the user, the buttons are enabled again and the error is then raised, so a
// caller exporting several manifests is stopped unless it catches it.
template <class P>
void exportarXML(P& p, const QString& chave, const QString& pasta, const QByteArray& armazenado) {
    try {
        p.exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        const QByteArray xml = xmlMDFe(p, chave, armazenado);
        const QString arquivo = pasta + u'/' + chave + QStringLiteral(".xml");
        QFile f(arquivo);
        // Comparing the written size catches a partial write, and the flush brings out a disk
        // error here, where it can still be reported, instead of at the silent close in the
        // destructor.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml) != xml.size() || !f.flush())
            throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(QDir::toNativeSeparators(arquivo)));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + ExceptionMessage(e);
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        reabilitaBotoes(p);
        throw rtl::Exception(texto);
    }
}

}  // namespace

// Sends to each address found for the manifest. An error is logged in red and not raised, which
// ends this manifest's addresses but lets the caller go on with the next manifest: if the second
// of three addresses fails, the third is not tried.
void enviarEmailMDFe(TF_eDoc& p, const QString& chave, long long id_mdfe, const QString& numero) {
    try {
        p.exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        p.exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        Sql consulta(Q_MDFeEmail_SQL, {{"id_mdfe", id_mdfe}});
        Query& q = consulta.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString();
            // One send per address: each request names its own recipient only.
            const QStringList campos = {QStringLiteral("EmailDestinatario=") + email,
                                        QStringLiteral("ChaveNota=") + chave,
                                        QStringLiteral("EmailCCo="),
                                        QStringLiteral("EmailCC="),
                                        QStringLiteral("Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"),
                                        QStringLiteral("Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"),
                                        QStringLiteral("AnexaPDF=1")};
            p.exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString resposta = p.servidor.postInteiro(QStringLiteral("/VoruzizEROVad/mdfe/email"), campos);
            p.exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            // Checked before the green line is logged, so an error reply goes to the handler below
            // and is not recorded as a delivery.
            p.validaException(resposta);
            p.exibirLog(resposta + QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") + email, clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p.habilitarBotoes(true, false);
        p.exibirLog(ExceptionMessage(e), clRed);
    }
}

void enviarEmailMDFe(TF_eDoc_Nativo& p, const QString& chave, long long id_mdfe, const QString& numero, const QString& xml,
                     long long codigo_empresa, bool verboso) {
    // With `verboso` off nothing is written to the log, not even the error in the handler below.
    // The buttons are enabled again in either case.
    const auto log = [&](const QString& texto, TColor cor) {
        if (verboso) p.exibirLog(texto, cor);
    };
    try {
        // The key names the files: never a path of its own.
        if (chave.isEmpty() || chave.contains(u'/') || chave.contains(u'\\') || chave.contains(QLatin1String("..")))
            throw rtl::Exception(QStringLiteral("Chave de acesso inválida para o envio do e-mail: \"%1\".").arg(chave));
        // Tested before any file is written, since both the PDF and the sending need the
        // component.
        if (!p.spdMDFe) throw rtl::Exception(QStringLiteral("O componente de MDF-e não está configurado."));
        log(QStringLiteral("Configurando envio de email..."), clBlack);
        log(QStringLiteral("Carregando parâmetros..."), clBlack);
        // The XML and the PDF are made once, before the loop, and the same two files serve every
        // address. Their names come from the key, so sending again overwrites them.
        const QString arquivoXml = velmo::GetNomeDiretorioTemp() + chave + QStringLiteral(".xml");
        const QString arquivoPdf = velmo::GetNomeDiretorioTemp() + chave + QStringLiteral(".pdf");
        QFile f(arquivoXml);
        const QByteArray bytes = xml.toUtf8();
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(QDir::toNativeSeparators(arquivoXml)));
        // Closed explicitly because the file is later handed to the component by its path while
        // `f` is still in scope.
        f.close();
        p.validaException(p.spdMDFe->ExportarMDFe(xml, QString(), 1, arquivoPdf));
        Sql consulta(Q_MDFeEmailNativo_SQL, {{"id_mdfe", id_mdfe}, {"codigo_empresa", codigo_empresa}});
        Query& q = consulta.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString();
            // This is a reference to the component's own settings, which persist between sends.
            // Each row therefore sets the server, the account and the text again and empties both
            // copy lists, so nothing carries over from the previous address.
            platform::fiscal::TEmailSettings& s = p.spdMDFe->EmailSettings;
            s.ServidorSmtp = q.FieldByName(QStringLiteral("SERVIDOR_SMTP")).AsString();
            s.Porta = int(q.FieldByName(QStringLiteral("PORTA_SMTP")).AsInteger());
            s.EmailRemetente = q.FieldByName(QStringLiteral("EMAIL_REMETENTE")).AsString();
            s.Usuario = q.FieldByName(QStringLiteral("USUARIO_AUT_SMTP")).AsString();
            s.Senha = q.FieldByName(QStringLiteral("SENHA_EMAIL")).AsString();
            s.EmailDestinatario = email;
            s.CC.clear();
            s.CCo.clear();
            s.Assunto = QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais");
            s.Mensagem = QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais");
            log(QStringLiteral("Enviando email..."), clBlack);
            const QString resposta = p.spdMDFe->EnviaEmailXMLMDFe(arquivoXml, arquivoPdf, email);
            log(QStringLiteral("Recuperando retorno..."), clBlack);
            p.validaException(resposta);
            log(QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") + email, clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p.habilitaBotoes(true, false);
        log(ExceptionMessage(e), clRed);
    }
}

// Serves two cases. When asked for by the user, the whole selection must be authorised or it is
// refused. After an authorisation, rows in another state are passed over and the sending is quiet.
// With states A, D and A, the first case refuses and names the second manifest, while the second
// case sends the first and the third.
void gerenciaReenvioEmailsMDFe(TF_eDoc_Nativo& p, DataSet& selecao, bool aposAutorizacao) {
    if (!aposAutorizacao) verificaSelecaoReenviarEmailMDFe(selecao, false);
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (aposAutorizacao && selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != QLatin1String("A")) continue;
        enviarEmailMDFe(p, selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger(),
                        selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString(), selecao.FieldByName(QStringLiteral("ARQUIVO_MDFE")).AsString(),
                        selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), !aposAutorizacao);
    }
}

// Returns 0 when the search gives no value, and btnInserirCondutorClick takes 0 as nothing chosen.
long long pesquisarCondutor() {
    const QVariant v = velmo::F_PesquisaGlobal5->Open(QString::fromUtf8(Q_PesquisaCondutorMDFe_SQL), 1, 3, 1, velmo::pgWordSearch);
    return v.isNull() || !v.isValid() ? 0 : v.toLongLong();
}

void btnInserirCondutorClick(TF_eDoc& p) {
    const long long codigo = pesquisarCondutor();
    if (codigo == 0) return;
    inserirCondutorMDFe(p, codigo);
}

// Runs the bare statement without a commit of its own. inserirCondutorMDFe calls it inside its
// unit of work, so the driver is saved together with that work.
void gravarCondutorMDFe(long long id_mdfe, long long id_entidade, const QString& nome, const QString& cpf) {
    Sql(GravarCondutorMDFe_SQL, {{"id_mdfe", id_mdfe}, {"id_entidade", id_entidade}, {"nome", nome}, {"cpf", cpf}}).Exec();
}

// Registers one employee as driver on each selected manifest, through the document server and then
// in the database. The employee's data is read once, and an unknown code ends the step with a log
// line before the selection is touched.
void inserirCondutorMDFe(TF_eDoc& p, long long codigo_funcionario) {
    Sql dados(Q_DadosCondutorMDFe_SQL, {{"codigo_funcionario", codigo_funcionario}});
    Query& condutor = dados.Open();
    p.exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
    if (condutor.IsEmpty()) {
        p.exibirLog(QStringLiteral("Condutor ") + QString::number(codigo_funcionario) + QStringLiteral("não localizado..."), clRed);
        return;
    }
    const long long id_entidade = condutor.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    const QString nome = condutor.FieldByName(QStringLiteral("NOME")).AsString();
    const QString cpf = condutor.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    Query& selecao = selecionar(p);
    platform::db::Database& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // The state is tested as each row is reached, not for the whole selection beforehand. With
        // states A, A and D, the first two manifests are processed before the warning ends the
        // loop.
        if (selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != QLatin1String("A")) {
            MessageDlg(QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"),
                       MsgDlgType::mtWarning, mbOK);
            p.RichProgresso->clear();
            return;
        }
        p.exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), clBlack);
        const long long id_mdfe = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger();
        try {
            // Each manifest has its own unit of work, so a failure on one does not undo those
            // before it.
            platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
                // The event's date and time and the protocol number come from this query, read for
                // the manifest at hand, while the access key comes from the selection.
                Sql encerramento(Q_EncerramentoMDFe_SQL, {{"id_mdfe", id_mdfe}});
                Query& e = encerramento.Open();
                const auto codifica = [](const QString& v) { return TClienteServidorEdoc::codifica(v); };
                // Each value encoded, so that a name cannot add fields to the event.
                const QStringList campos = {
                    QStringLiteral("ChaveNota=") + codifica(selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()),
                    QStringLiteral("DHEvento=") + codifica(e.FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString()),
                    QStringLiteral("NumProtocolo=") + codifica(e.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString()),
                    QStringLiteral("SequenciaEvento=1"),
                    QStringLiteral("Documento=ICO"),
                    QStringLiteral("NomeCondutor=") + codifica(nome),
                    QStringLiteral("CPFCondutor=") + codifica(cpf)};
                p.exibirLog(QStringLiteral("Carregando dados Condutor..."), clBlack);
                p.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
                const QString resposta = p.servidor.post(QStringLiteral("/VoruzizEROVad/mdfe/inccond"), campos, true);
                // Must come before the write: an error reply throws here, and then no driver is
                // stored for an event the server did not accept.
                p.validaException(resposta);
                gravarCondutorMDFe(id_mdfe, id_entidade, nome, cpf);
            });
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Raised again as an rtl::Exception, which also ends the loop, so the remaining
            // manifests are not attempted.
            throw rtl::Exception(ExceptionMessage(e));
        }
    }
}

// Unlike the in-process panel's version, this one also accepts cancelled manifests. The selection
// is checked as a whole first, so nothing is sent if a single row is refused.
void gerenciaReenvioEmailsMDFe(TF_eDoc& p, DataSet& selecao) {
    verificaSelecaoReenviarEmailMDFe(selecao, true);
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        enviarEmailMDFe(p, selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), selecao.FieldByName(QStringLiteral("ID_MDFE")).AsInteger(),
                        selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString());
}

// Passes no stored XML, because this panel's xmlMDFe fetches it from the server by the key.
void exportarXMLMDFe(TF_eDoc& p, const QString& chave, const QString& pasta) { exportarXML(p, chave, pasta, {}); }
void exportarXMLMDFe(TF_eDoc_Nativo& p, const QString& chave, const QString& pasta, const QString& xml) {
    exportarXML(p, chave, pasta, xml.toUtf8());
}

// The templates above are local to this unit, so these plain overloads are how the rest of the
// program reaches them for each panel type.
void verificarMDFeViagem(TF_eDoc& p, long long romaneio, long long viagem) { verificaViagem(p, romaneio, viagem); }
void verificarMDFeViagem(TF_eDoc_Nativo& p, long long romaneio, long long viagem) { verificaViagem(p, romaneio, viagem); }
void habilitaEdocViagem(TF_eDoc& p, long long romaneio, long long viagem) { habilitaViagem(p, romaneio, viagem); }
void habilitaEdocViagem(TF_eDoc_Nativo& p, long long romaneio, long long viagem) { habilitaViagem(p, romaneio, viagem); }

// Fills the hooks through which the panels reach the manifest code, so it has to run before they
// are called.
void RegistraMDFe() {
    // Called with the load only, so the trip is passed as 0.
    GanchosServidor().VerificarMDFeViagem = [](TF_eDoc& p, long long romaneio) { verificaViagem(p, romaneio, 0); };
    // This hook goes through the check first, whereas the function habilitaEdocViagem replaces the
    // list without asking.
    GanchosServidor().HabilitaEdocViagem = [](TF_eDoc& p, long long romaneio, long long viagem) { verificaViagem(p, romaneio, viagem); };
    GanchosServidor().AtivarAbaMDFe = [](TF_eDoc& p) {
        for (QWidget* w : std::initializer_list<QWidget*>{p.btnComprovante, p.btnInutiliza, p.btnDocumentos, p.btnTermoCompromisso})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{p.btnEncerra, p.btnPreview, p.btnExporta}) w->show();
        p.LblDanfeDacte->SetCaption(QStringLiteral("DAMDFE"));
        carregarModosMDFe(*p.comboModo);
        // The tab can be activated before the list was ever made or opened, and the issuer can be
        // read only from an existing row. In those cases the parameters are left as they are.
        if (p.Q_MDFe && p.Q_MDFe->Active() && !p.Q_MDFe->IsEmpty())
            p.carregarParametrosEdoc(p.Q_MDFe->FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value());
    };
    GanchosCTe().HabilitaEdocViagem = [](TF_eDoc_Nativo& p, long long romaneio, long long viagem) { verificaViagem(p, romaneio, viagem); };
}

void gerenciarMDFe(TF_eDoc& p) { gerenciar(p); }
void gerenciarMDFe(TF_eDoc_Nativo& p) { gerenciar(p); }
Grid& gradeMDFe(TF_eDoc& p) { return gradeDe(p); }
Grid& gradeMDFe(TF_eDoc_Nativo& p) { return gradeDe(p); }
Query& selecionarMDFe(TF_eDoc& p) { return selecionar(p); }
Query& selecionarMDFe(TF_eDoc_Nativo& p) { return selecionar(p); }

// The list is reopened first, which drops the ticks in memory and brings in current rows, and then
// every row shown in the grid gets `valor`.
void marcarTodosMDFe(TF_eDoc& p, int valor) {
    listaMDFe(p).Close();
    listaMDFe(p).Open();
    remarca(p, [valor](int) { return valor; });
}
void marcarTodosMDFe(TF_eDoc_Nativo& p, int valor) {
    listaMDFe(p).Close();
    listaMDFe(p).Open();
    remarca(p, [valor](int) { return valor; });
}
// The list is not reopened here, because the result depends on the ticks held in memory. A tick of
// 1 becomes 0 and any other value becomes 1.
void inverterSelecaoMDFe(TF_eDoc& p) { remarca(p, [](int v) { return v == 1 ? 0 : 1; }); }
void inverterSelecaoMDFe(TF_eDoc_Nativo& p) { remarca(p, [](int v) { return v == 1 ? 0 : 1; }); }

void remarcarSelecaoMDFe(TF_eDoc& p, DataSet& m) { remarcaSelecao(p, m); }
void remarcarSelecaoMDFe(TF_eDoc_Nativo& p, DataSet& m) { remarcaSelecao(p, m); }
bool validarSelecaoOperacaoMDFe(TF_eDoc& p, DataSet& s, char op) { return validarOperacao(p, s, op); }
bool validarSelecaoOperacaoMDFe(TF_eDoc_Nativo& p, DataSet& s, char op) { return validarOperacao(p, s, op); }

// Observations can be changed only while the manifest is being typed, state "D". One row in
// another state is enough to refuse the whole selection.
void validarSelecaoObservacaoMDFe(DataSet& selecao) {
    if (!selecao.Active() || selecao.IsEmpty()) platform::ui::Recusa(QStringLiteral("Selecione um mdfe para prosseguir!"));
    if (!numerosFora(selecao, [](const QString& s) { return s == QLatin1String("D"); }).isEmpty())
        platform::ui::Recusa(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"));
}

void verificaSelecaoExportaXMLMDFe(DataSet& selecao) {
    if (!selecao.Active() || selecao.IsEmpty()) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
    // Accepts authorised ("A") and cancelled ("C") manifests. The numbers of all the others are
    // listed in the message, so the user can see which ticks to remove.
    const QString fora = numerosFora(selecao, [](const QString& s) { return s == QLatin1String("A") || s == QLatin1String("C"); });
    if (!fora.isEmpty())
        platform::ui::Recusa(QStringLiteral("O(s) MDFe(s) ") + fora +
                  QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! "));
}

// The flag widens both the test and the wording of the message, so the two have to be changed
// together.
void verificaSelecaoReenviarEmailMDFe(DataSet& selecao, bool permiteCancelados) {
    if (!selecao.Active() || selecao.IsEmpty()) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
    const QString fora = numerosFora(selecao, [permiteCancelados](const QString& s) {
        return s == QLatin1String("A") || (permiteCancelados && s == QLatin1String("C"));
    });
    if (!fora.isEmpty())
        platform::ui::Recusa(QStringLiteral("Para a(s) mdfe(s) ") + fora + QStringLiteral(" selecionada(s) não é permitido envio de email! ") +
                  (permiteCancelados ? QStringLiteral("Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! ")
                                     : QStringLiteral("Somente é permitido enviar e-mail de MDFes Autorizadas! ")));
}

void setarSituacaoMDFeCancelado(long long id_mdfe, const QString& xmlCancelamento, const QString& dataCancelamento) {
    // An empty XML and a blank date are stored as null instead of as empty text. The date is
    // trimmed only for the test; a date that is present is passed on as received.
    gravaMDFeReplicando(SetarSituacaoMDFeCancelado_SQL,
                        {{"id_mdfe", id_mdfe},
                         {"xml_cancelamento", xmlCancelamento.isEmpty() ? QVariant() : QVariant(xmlCancelamento)},
                         {"data_cancelamento", dataCancelamento.trimmed().isEmpty() ? QVariant() : QVariant(dataCancelamento)}},
                        QStringLiteral("Problemas ao setar a MDFe Cancelado\r"));
}

// With an empty prefix, the error raised carries the database's message alone.
void setarSituacaoMDFeDenegado(long long id_mdfe) { gravaMDFeReplicando(SetarSituacaoMDFeDenegado_SQL, {{"id_mdfe", id_mdfe}}, QString()); }

// Uses the plain write, without switching the replication mode as the cancelled and denied states
// do.
void setarSituacaoMDFeDigitacao(long long id_mdfe) {
    gravaMDFe(SetarSituacaoMDFeDigitacao_SQL, {{"id_mdfe", id_mdfe}}, QStringLiteral("Problemas ao setar a MDFe em digitação\r"));
}

// A manifest still being typed ("D") or cancelled ("C") does not hold the document; any other
// state does, including one in processing. Only the first row is read, so with several manifests
// the order given by the SQL decides.
bool documentoEmMDFeAtivo(long long id_cte, long long id_nota_fiscal) {
    Sql consulta(Q_MDFeDocumentos_SQL, {{"id_cte", id_cte}, {"id_nota_fiscal", id_nota_fiscal}});
    Query& q = consulta.Open();
    if (q.IsEmpty()) return false;
    const QString s = q.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
    return s != QLatin1String("D") && s != QLatin1String("C");
}

long long retornarEmpresaCupom(long long id_cupom, const QString& conexaoPDV) {
    // The query runs on the connection named by the caller, not on the default one. A null value
    // becomes 0, so 0 means that no company was found.
    return Sql(Q_EmpresaCupom_SQL, {{"id_cupom", id_cupom}}, conexaoPDV).Value().toLongLong();
}

long long retornarEmpresaNota(long long id_nota_fiscal) {
    return Sql(Q_EmpresaNota_SQL, {{"id_nota_fiscal", id_nota_fiscal}}).Value().toLongLong();
}

namespace {

// Stands for "no record of this note". Because notaTecnicaVigente asks for a date strictly later
// than this one, a note found with exactly this date does not count as in force either.
const QDateTime kInicioNotasMDFe(QDate(2021, 1, 1), QTime(0, 0));

// Both moments come from the same row, so a start date is compared with the query's clock and not
// with that of the workstation.
struct VigenciaMDFe {
    QDateTime vigencia, agora;
};

VigenciaMDFe vigenciaMDFe(const QString& codigo, double versao, long long id_mdfe, const QString& ambiente) {
    // Only the first letter is used: a blank text gives "P" and "Homologação" gives "H". Case is
    // kept as received.
    const QString letra = ambiente.trimmed().isEmpty() ? QStringLiteral("P") : ambiente.trimmed().left(1);
    // The version is sent as text without trailing zeros: 1.01 becomes "1.01" and 3.0 becomes "3".
    Sql consulta(Q_VigenciaNotaTecnicaMDFe_SQL,
                 {{"codigo", codigo}, {"versao", QString::number(versao, 'g', 10)}, {"id_mdfe", id_mdfe}, {"ambiente", letra}});
    Query& q = consulta.Open();
    // No row gives the marker date and an invalid `agora`. A row with a null start gives an
    // invalid date instead, so the two cases stay distinguishable.
    if (q.IsEmpty()) return {kInicioNotasMDFe, {}};
    return {q.FieldByName(QStringLiteral("VIGENCIA")).IsNull() ? QDateTime() : q.FieldByName(QStringLiteral("VIGENCIA")).AsDateTime(),
            q.FieldByName(QStringLiteral("AGORA")).AsDateTime()};
}

}  // namespace

// Callers have three results to tell apart: 1 January 2021 when there is no record, an invalid
// date when the record has no start, and the start date otherwise.
QDateTime dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, long long id_mdfe, const QString& ambiente) {
    return vigenciaMDFe(codigo, versao, id_mdfe, ambiente).vigencia;
}

bool notaTecnicaVigente(const QString& codigo, double versao, long long id_mdfe, const QString& ambiente) {
    const VigenciaMDFe v = vigenciaMDFe(codigo, versao, id_mdfe, ambiente);
    // A start equal to `agora` already counts as in force. With a start of 1 April at 00:00, 31
    // March gives false and 1 April at 00:00 gives true. A missing record or a null start gives
    // false through the validity tests.
    return v.vigencia.isValid() && v.agora.isValid() && v.vigencia > kInicioNotasMDFe && v.vigencia <= v.agora;
}

bool notaTecnica2021001Vigente(long long id_mdfe, const QString& ambiente) {
    return notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, id_mdfe, ambiente);
}

// The order is relied on elsewhere: preparaMDFe selects index 0 as the normal mode, and
// validarOperacao takes index 1 as contingency. A new mode belongs after these two.
void carregarModosMDFe(ComboBox& comboModo) {
    comboModo.SetItems({QStringLiteral("Normal"), QStringLiteral("Contingência")});
}

}  // namespace edoc
