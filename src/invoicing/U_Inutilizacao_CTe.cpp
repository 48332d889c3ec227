/*
 * Lets the user void a range of CT-e numbers through the document server and lists the emitter's
 * earlier voidings. What is typed lives in one record of Q_inutilizacaoCTe, kept in insert state;
 * novoRegistro opens it on showing and again after a stored voiding. The button leads from
 * B_GravaClick to inutiliza, which checks the record, then to EnviaInutilizacaoServidor, which
 * reads the company's parameters, logs in, posts the request and hands the answer to
 * validaException and validaRetornoInutilizacao. That order matters: the record is written to the
 * database only after the answer has proved accepted. Failures found on the way are shown once and
 * end in a silent abort.
 */
#include "invoicing/U_Inutilizacao_CTe.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocServidor.h"
#include "frame/U_Cadastros.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Inutilizacao_CTe_Retorno.h"
#include "invoicing/U_Inutilizacao_CTe_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/net/Net.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

GlobalForm<TF_Inutilizacao_CTe> F_Inutilizacao_CTe;

namespace inutilizacao_cte {

// Kept while the library is loaded, as the screen's unit did.
QVariant emitentePadrao;
// Written by setarProtocolo and setarRetorno while an answer is handled, then read back for the
// stored record and the final message. They are at namespace level, so instances of the dialog
// share them.
QString ultimoProtocolo, ultimoRetorno;

QString textoInut(const char* t) { return QString::fromUtf8(t); }

// A code that issues no CT-e is not refused: the name stays empty and the emitter unset.
const velmo::Cadastro kEmitente{"emitente_cte", EmitenteCTeDescricao_SQL, EmitenteCTePesquisa_SQL, 5, 1, 2, 3, "",
                                MsgDlgType::mtError};

// Shows the message and leaves by exception, so callers need no return after it. Code following a
// check can rely on that check having passed.
[[noreturn]] void recusa(const QString& mensagem, MsgDlgType tipo = MsgDlgType::mtError) {
    MessageDlg(mensagem, tipo, mbOK);
    rtl::Abort();
}

}  // namespace inutilizacao_cte

using namespace inutilizacao_cte;

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Inutilizacao_CTe"));
    const QString titulo = QStringLiteral("Inutilização CTe");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(760, 480);
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    B_Grava->setText(QStringLiteral("&Inutilizar"));
    B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));

    Q_inutilizacaoCTe = new Query(this, QStringLiteral("Data_Base"));
    Q_inutilizacaoCTe->setObjectName(QStringLiteral("Q_inutilizacaoCTe"));
    Q_inutilizacaoCTe->SetSql(textoInut(Q_inutilizacaoCTe_SQL));
    // With cached updates, Post only keeps the row in memory; ApplyUpdates sends it to the
    // database with the insert text below. No modify or delete text is set here, as the screen
    // only adds voidings.
    Q_inutilizacaoCTe->CachedUpdates = true;
    Upd_inutilizacaoCTe.InsertSQL = textoInut(Upd_inutilizacaoCTe_Insert_SQL);
    Q_inutilizacaoCTe->UpdateObject = &Upd_inutilizacaoCTe;
    // Runs on every Insert, so the key is present before anything is typed. An entry that is later
    // cancelled has already drawn its number, and gaps in the ids are therefore normal.
    Q_inutilizacaoCTe->OnNewRecord = [](platform::db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_CTE_INUTILIZACAO"))
            .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fis.sq_cte_inutilizacao")));
    };
    Q_Empresa = new Query(this, QStringLiteral("Data_Base"));
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SetSql(textoInut(Q_Empresa_Inutilizacao_SQL));
    Q_Inutilizacoes = new Query(this, QStringLiteral("Data_Base"));
    Q_Inutilizacoes->setObjectName(QStringLiteral("Q_Inutilizacoes"));
    Q_Inutilizacoes->SetSql(textoInut(Q_Inutilizacoes_SQL));
    DS_inutilizacaoCTe = new DataSource(this, QStringLiteral("DS_inutilizacaoCTe"), Q_inutilizacaoCTe);
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Inutilizacoes = new DataSource(this, QStringLiteral("DS_Inutilizacoes"), Q_Inutilizacoes);

    auto* v = new QVBoxLayout(Panel_Client);
    auto* g = new QGridLayout;
    v->addLayout(g);
    const auto rotulo = [this](const char* t) { return new Label(Panel_Client, QString(), textoInut(t)); };
    DBEdit_Serie = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Serie"), DS_inutilizacaoCTe, QStringLiteral("SERIE"));
    DBEdit_NumeroInicial =
        new DBEdit(Panel_Client, QStringLiteral("DBEdit_NumeroInicial"), DS_inutilizacaoCTe, QStringLiteral("NUMERO_INICIAL"));
    DBEdit_NumeroFinal =
        new DBEdit(Panel_Client, QStringLiteral("DBEdit_NumeroFinal"), DS_inutilizacaoCTe, QStringLiteral("NUMERO_FINAL"));
    DBEdit_Motivo = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Motivo"), DS_inutilizacaoCTe, QStringLiteral("MOTIVO"));
    // Upper bound of the reason; inutiliza checks the lower one.
    DBEdit_Motivo->SetMaxLength(60);
    cbEmpresa = new DBLookupComboBox(Panel_Client, QStringLiteral("cbEmpresa"));
    cbEmpresa->ListSource = DS_Empresa;
    cbEmpresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    cbEmpresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    cbEmpresa->OnClick = [this](QObject*) { cbEmpresaCloseUp(); };
    // Holds the entity code the user sees, not the id that is stored. The record's
    // ID_ENTIDADE_EMIT and NOME are filled by emitenteAceito from the lookup's answer.
    Emitente = new LookupField(Panel_Client, QStringLiteral("Emitente"), velmo::FonteCadastro(kEmitente));
    Emitente->NameParts(QStringLiteral("Edit_Emitente"), QStringLiteral("B_Emitente"), QStringLiteral("Label_Emitente"));
    Emitente->ZeroIsEmpty = true;
    Emitente->OnAccept = [this](LookupField& f) { emitenteAceito(f); };
    g->addWidget(rotulo("Série"), 0, 0);
    g->addWidget(DBEdit_Serie, 0, 1);
    g->addWidget(rotulo("Faixa Inicial"), 0, 2);
    g->addWidget(DBEdit_NumeroInicial, 0, 3);
    g->addWidget(rotulo("Faixa Final"), 0, 4);
    g->addWidget(DBEdit_NumeroFinal, 0, 5);
    g->addWidget(rotulo("Motivo"), 1, 0);
    g->addWidget(DBEdit_Motivo, 1, 1, 1, 5);
    g->addWidget(rotulo("Empresa"), 2, 0);
    g->addWidget(cbEmpresa, 2, 1, 1, 5);
    g->addWidget(rotulo("Emitente"), 3, 0);
    g->addWidget(Emitente, 3, 1, 1, 5);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Inutilizacoes);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {{.Caption = "Série", .FieldName = "SERIE", .Width = 50},
                         {.Caption = "Faixa Inicial", .FieldName = "NUMERO_INICIAL", .Width = 80},
                         {.Caption = "Faixa Final", .FieldName = "NUMERO_FINAL", .Width = 80},
                         {.Caption = "Motivo", .FieldName = "MOTIVO", .Width = 220},
                         {.Caption = "Data", .FieldName = "DATA_CRIACAO", .Width = 120},
                         {.Caption = "Protocolo", .FieldName = "NUMERO_PROTOCOLO", .Width = 120},
                         {.Caption = "Usuário", .FieldName = "USUARIO_CRIACAO", .Width = 90}});
    v->addWidget(DBGrid1, 1);
    FirstTabField = DBEdit_Serie;
}

// Gives the field of the entry's current record, so after novoRegistro the same call reaches the
// new row.
platform::db::Field& TF_Inutilizacao_CTe::campo(const char* nome) {
    return Q_inutilizacaoCTe->FieldByName(QString::fromLatin1(nome));
}

void TF_Inutilizacao_CTe::gerenciaChamadaInutilizacao(const QVariant&, const QVariant&) {}

// The order counts: the entry query must be open before novoRegistro inserts, the company must be
// selected before setarEmitenteDefault binds it, and the record must exist before the emitter's
// check writes into it. An emitter preset through fncSetEmitente takes precedence over the
// company's default.
void TF_Inutilizacao_CTe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    Q_inutilizacaoCTe->Close();
    Q_inutilizacaoCTe->Open();
    Q_Empresa->Close();
    Q_Empresa->Open();
    cbEmpresa->SetKeyValue(velmo::RetornaEmpresa());
    novoRegistro();
    if (vEmitente > 0) {
        Emitente->Code()->setText(QString::number(static_cast<long long>(vEmitente)));
        Emitente->Check();
        SetActiveControl(DBEdit_Serie);
    } else {
        setarEmitenteDefault();
    }
}

// Drops an unfinished entry before inserting, so what was typed is discarded and not posted. Needs
// Q_inutilizacaoCTe open.
void TF_Inutilizacao_CTe::novoRegistro() {
    if (Q_inutilizacaoCTe->Editing()) Q_inutilizacaoCTe->Cancel();
    Q_inutilizacaoCTe->Insert();
}

// Looks up the default emitter of the selected company. Without a row it returns early and leaves
// the field and record as they were.
void TF_Inutilizacao_CTe::setarEmitenteDefault() {
    emitentePadrao.clear();
    Sql consulta(textoInut(Q_EmitentePadrao_SQL));
    auto& q = consulta.Bind("codigo_empresa", cbEmpresa->KeyValue()).Open();
    if (q.IsEmpty()) return;
    const QVariant id = q.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    if (!Q_inutilizacaoCTe->Editing()) Q_inutilizacaoCTe->Edit();
    campo("ID_ENTIDADE_EMIT").SetValue(id);
    emitentePadrao = id;
    // A code already in the field is kept. The check that follows then works on that code, and its
    // answer, through emitenteAceito, decides the id in the record rather than the default written
    // above.
    if (Emitente->IsEmpty()) Emitente->Code()->setText(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    Emitente->Check();
}

// Copies the lookup's answer into the record. A code that was not found sets both fields to null,
// which inutiliza later refuses as a missing emitter; the id must be set before atualizaGrid,
// which reads it from the record.
void TF_Inutilizacao_CTe::emitenteAceito(LookupField& f) {
    const LookupAnswer& a = f.Answer();
    if (!Q_inutilizacaoCTe->Editing()) Q_inutilizacaoCTe->Edit();
    campo("ID_ENTIDADE_EMIT").SetValue(a.found ? a.columns.value(QStringLiteral("ID_ENTIDADE")) : QVariant());
    campo("NOME").SetValue(a.found ? QVariant(a.description) : QVariant());
    atualizaGrid();
}

void TF_Inutilizacao_CTe::cbEmpresaCloseUp() {
    atualizaGrid();
    setarEmitenteDefault();
}

// Reloads the earlier voidings. The only value bound is the record's emitter id, so the list
// follows the emitter and not the company; the query is closed first so that it runs again with
// the new value.
void TF_Inutilizacao_CTe::atualizaGrid() {
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName(QStringLiteral("id_entidade_emit")).setValue(campo("ID_ENTIDADE_EMIT").Value());
    Q_Inutilizacoes->Open();
}

void TF_Inutilizacao_CTe::B_GravaClick(QObject*) {
    // What is typed in the focused field counts, the emitter code included.
    if (ActiveControl() == Emitente->Code()) Emitente->Check();
    // Runs the pending leave-field handling before the question, because the record must be
    // complete when inutiliza checks it.
    ExecutaOnExit();
    if (MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    inutiliza();
}

// Checks the entry and sends it. The first failing check shows its message and aborts, leaving the
// record in place with nothing sent.
void TF_Inutilizacao_CTe::inutiliza() {
    // Moves text still sitting in the edit controls into the record; without it the checks below
    // would judge old values.
    Q_inutilizacaoCTe->UpdateRecord();
    if (campo("NUMERO_INICIAL").IsNull()) recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
    if (campo("NUMERO_FINAL").IsNull()) recusa(QStringLiteral("O Campo faixa final deve ser preenchido!"));
    if (campo("SERIE").IsNull()) recusa(QStringLiteral("O Campo Série deve ser preenchido!"));
    if (campo("ID_ENTIDADE_EMIT").IsNull()) recusa(QStringLiteral("O Emitente deve ser preenchido!"));
    // Equal bounds pass: 10 to 10 voids one number, while 10 to 9 is refused. The null checks
    // above must come first, since a comparison needs both values.
    if (campo("NUMERO_FINAL").AsDecimal() < campo("NUMERO_INICIAL").AsDecimal())
        recusa(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), MsgDlgType::mtWarning);
    // A null reason reads as empty text and is refused by its length. 14 characters are refused,
    // 15 pass.
    const QString motivo = campo("MOTIVO").AsString();
    if (motivo.size() < 15) recusa(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
    // The selected company is stored even when it has no default emitter.
    campo("CODIGO_EMPRESA").SetValue(cbEmpresa->KeyValue());
    try {
        EnviaInutilizacaoServidor(campo("NUMERO_INICIAL").Value(), campo("NUMERO_FINAL").Value(), cbEmpresa->KeyValue(),
                                  campo("SERIE").Value(), motivo);
    } catch (const rtl::EAbort&) {
        // An abort means the user has already seen the message, so it passes on without being
        // wrapped in a second one.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao Inutilizar numeração!\r") + ExceptionMessage(e));
    }
}

// Does the whole exchange with the server and stores the result. The emitter comes from the
// record, the other values from the parameters. Anything other than an abort raised inside is
// turned into one message followed by an abort.
void TF_Inutilizacao_CTe::EnviaInutilizacaoServidor(const QVariant& inicial, const QVariant& final_, const QVariant& empresa,
                                                    const QVariant& serie, const QString& motivo) {
    // Writes numbers as plain integers, without separators or decimals. A null would become "0",
    // which is why inutiliza refuses empty fields beforehand.
    const auto texto = [](const QVariant& v) { return QString::number(v.toLongLong()); };
    try {
        Sql consulta(textoInut(Q_ParametrosInutilizacao_SQL));
        auto& p = consulta.Bind("codigo_empresa", empresa).Bind("id_entidade", campo("ID_ENTIDADE_EMIT").Value()).Open();
        if (p.IsEmpty())
            recusa(QStringLiteral("Parâmetros não cadastrados para empresa ") + texto(empresa) +
                   QStringLiteral("! Por Favor verifique!"));
        const auto f = [&p](const char* nome) { return p.FieldByName(QString::fromLatin1(nome)).AsString(); };
        // Only the exact value "M" goes on; any other, empty included, stops here before the
        // login.
        if (f("MENSAGEIRO") != QLatin1String("M"))
            recusa(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de "
                                  "produção o serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma "
                                  "Técnica 2023.001"));
        const QString cnpj = f("CNPJ");
        edoc::TClienteServidorEdoc cliente(this);
        const QString erroLogin = cliente.carregarLogin(f("EDOC_HOST"), f("EDOC_PORTA"), cnpj, f("EDOC_GRUPO"), f("EDOC_USUARIO"), f("EDOC_SENHA"));
        // A non-empty text is the login's error. Thrown here, it reaches the handler below and
        // gets the common prefix.
        if (!erroLogin.isEmpty()) throw rtl::Exception(erroLogin);
        ServerURL = cliente.ServerURL;

        // One list feeds both forms of the request, so the separate form fields and the file text
        // cannot differ.
        const QList<QPair<QString, QString>> campos = {
            {QStringLiteral("Ano"), QString::number(f("ANO").toInt())},
            {QStringLiteral("cnpj"), cnpj},
            {QStringLiteral("Serie"), texto(serie)},
            {QStringLiteral("CTIni"), texto(inicial)},
            {QStringLiteral("CTFin"), texto(final_)},
            {QStringLiteral("Justificativa"), motivo}};
        QString arquivo;
        // Builds one name=value line per field. For series 1 and numbers 10 to 12 it contains
        // "Serie=1", "CTIni=10" and "CTFin=12", with CR LF after each line.
        for (const auto& c : campos) arquivo += c.first + u'=' + c.second + QStringLiteral("\r\n");
        QStringList formulario;
        for (const auto& c : campos) formulario << platform::net::urlEncode(c.first) + u'=' + platform::net::urlEncode(c.second);
        // The file text is encoded twice, so after the usual decoding of the form it is still
        // encoded once. The separate fields above are encoded once only.
        formulario << QStringLiteral("arquivo=") + platform::net::urlEncode(platform::net::urlEncode(arquivo));
        const QString resposta = cliente.post(QStringLiteral("/VoruzizEROVad/cte/inutiliza"), formulario, true);
        // Must come before the next call, which does not look at whether the answer was accepted
        // and would store a refused one.
        validaException(resposta);
        validaRetornoInutilizacao(resposta);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        recusa(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + ExceptionMessage(e));
    }
}

// Returns normally only for an accepted answer. The exception it raises is caught in
// EnviaInutilizacaoServidor, which shows the reason.
void TF_Inutilizacao_CTe::validaException(const QString& retorno) {
    const RetornoInutilizacao r = LeRetornoInutilizacao(retorno);
    if (!r.aceito) throw rtl::Exception(r.motivoRecusa);
}

// Expects an answer that validaException has let through. Parses it again, completes the record
// with the protocol and saves it in its own transaction.
void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const QString& retorno) {
    const RetornoInutilizacao r = LeRetornoInutilizacao(retorno);
    setarProtocolo(r.protocolo);
    setarRetorno(r.retorno);

    auto& q = *Q_inutilizacaoCTe;
    campo("NUMERO_PROTOCOLO").SetValue(ultimoProtocolo);
    auto& db = *q.database();
    try {
        // Post and ApplyUpdates run as one unit, so a failure in either leaves no row behind.
        platform::db::EmTransacao(db, [&q] {
            q.Post();
            q.ApplyUpdates();
        });
    } catch (...) {
        // The range stays on the screen for another try.
        if (!q.Editing()) q.Edit();
        // Passed on to EnviaInutilizacaoServidor for display. The new entry, the success message
        // and the clearing below are then skipped.
        throw;
    }
    // Clears the cached row only after the transaction has succeeded. Done earlier, a failed
    // commit would lose the pending insert.
    q.CommitUpdates();
    // Opens the next entry before the message appears, so the stored row is no longer the one
    // being edited.
    novoRegistro();
    MessageDlg(ultimoRetorno, MsgDlgType::mtInformation, mbOK);
    for (const char* c : {"SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO"}) campo(c).Clear();
    // The emitter stays for the next range.
    Emitente->Check();
}

void TF_Inutilizacao_CTe::setarProtocolo(const QString& numero_protocolo) { ultimoProtocolo = numero_protocolo; }
void TF_Inutilizacao_CTe::setarRetorno(const QString& retorno_edoc) { ultimoRetorno = retorno_edoc; }

// Ties the class name to a function that creates the form for a given owner, and marks the screen
// as modal.
void RegistraInutilizacaoCTe() {
    ScreenRegistry::Register({QStringLiteral("TF_Inutilizacao_CTe"), [](Form* dono) { return Form::Create<TF_Inutilizacao_CTe>(dono); },
                              ModalRule::Modal, {}});
}

}  // namespace invoicing
