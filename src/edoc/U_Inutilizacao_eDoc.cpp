/*
 * Voids a range of document numbers from one typed entry record, which is inserted only after the
 * voiding has been accepted. B_GravaClick confirms, inutiliza checks the fields, and
 * inutilizarFaixa takes one of two routes: the opener's panel in process or a POST to the document
 * server. Both routes end in gravaEntrada, then reload the list and empty the entry. The kind,
 * panel and company must be set before the screen is shown, because FormShow already opens the
 * list with them.
 */
#include "edoc/U_Inutilizacao_eDoc.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "edoc/U_Inutilizacao_eDoc_SQL.h"
#include "edoc/U_eDoc_Nativo.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/net/Net.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace inutilizacao_edoc {

// Shared by all instances of the screen. Only the document-server route fills them, and
// validaRetornoInutilizacao reads them back right after setting them.
QString ultimoProtocolo, ultimoRetorno;


// rtl::Abort leaves by exception, so a caller needs no return after a refusal and may rely on the
// refused condition being false from there on.
[[noreturn]] void recusa(const QString& mensagem, MsgDlgType tipo = MsgDlgType::mtError) {
    MessageDlg(mensagem, tipo, mbOK);
    rtl::Abort();
}

const QString kProblemas = QStringLiteral("Problemas ao inutilizar faixa de numeração!\r");

// Everything after the first comma, or all of it without one.
QString depoisDaVirgula(const QString& s) { return s.mid(s.indexOf(u',') + 1); }

}  // namespace inutilizacao_edoc

using namespace inutilizacao_edoc;

QString EnderecoServidorEdoc(const QString& host, const QString& porta) {
    QString h = host.trimmed();
    QString esquema = QStringLiteral("http://");
    // Neither prefix begins with the other, so their order does not matter; the break stops after
    // one scheme has been cut off.
    for (const char* e : {"https://", "http://"})
        if (h.startsWith(QLatin1String(e), Qt::CaseInsensitive)) {
            esquema = QString::fromLatin1(e);
            h = h.mid(esquema.size());
            break;
        }
    return esquema + h + u':' + porta.trimmed();
}

// A single cookie whose value is itself four name=value pairs joined by "&" and closed with ";".
QString CookieServidorEdoc(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha) {
    return QStringLiteral("VoruzizEROVad=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo + QStringLiteral("&usuario=") + usuario +
           QStringLiteral("&senha=") + senha + u';';
}

// Only builds the controls and queries. Neither query is opened here, since the company and the
// kind arrive after construction.
TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Inutilizacao_eDoc"));
    const QString titulo = QStringLiteral("Inutilização");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(800, 480);
    // The base screen's "new" actions are hidden because novaEntrada starts each entry by itself.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    B_Grava->setText(QStringLiteral("&Inutilizar"));
    B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));

    Q_Inutilizacoes = new Query(this, QStringLiteral("Data_Base"));
    Q_Inutilizacoes->setObjectName(QStringLiteral("Q_Inutilizacoes"));
    Q_inutilizacaoEdoc = new Query(this, QStringLiteral("Data_Base"));
    Q_inutilizacaoEdoc->setObjectName(QStringLiteral("Q_inutilizacaoEdoc"));
    Q_inutilizacaoEdoc->SetSql(QString::fromUtf8(Q_inutilizacaoEdoc_SQL));
    // With cached updates Post only keeps the row in memory; the insert text runs at ApplyUpdates.
    // gravaEntrada depends on that split.
    Q_inutilizacaoEdoc->CachedUpdates = true;
    Upd_inutilizacaoEdoc.InsertSQL = QString::fromUtf8(Upd_inutilizacaoEdoc_Insert_SQL);
    Q_inutilizacaoEdoc->UpdateObject = &Upd_inutilizacaoEdoc;
    // The row begins with the first keystroke: its key and the operation chosen at that moment.
    Q_inutilizacaoEdoc->OnNewRecord = [this](platform::db::DataSet& d) {
        // The key is drawn here rather than by the insert, so gravaEntrada can read it and the XML
        // update can find the row.
        d.FieldByName(QStringLiteral("ID_INUTILIZACAO_NFE"))
            .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_inutilizacao_nfe")));
        d.FieldByName(QStringLiteral("INDICADOR_OPERACAO")).SetValue(cbOperacao->ItemIndex());
    };
    DS_Inutilizacoes = new DataSource(this, QStringLiteral("DS_Inutilizacoes"), Q_Inutilizacoes);
    DS_inutilizacaoEdoc = new DataSource(this, QStringLiteral("DS_inutilizacaoEdoc"), Q_inutilizacaoEdoc);

    auto* v = new QVBoxLayout(Panel_Client);
    auto* g = new QGridLayout;
    v->addLayout(g);
    const auto rotulo = [this](const char* t) { return new Label(Panel_Client, QString(), QString::fromUtf8(t)); };
    DBEdit_Serie = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Serie"), DS_inutilizacaoEdoc, QStringLiteral("SERIE"));
    DBEdit_NumeroInicial =
        new DBEdit(Panel_Client, QStringLiteral("DBEdit_NumeroInicial"), DS_inutilizacaoEdoc, QStringLiteral("NUMERO_INICIAL"));
    DBEdit_NumeroFinal =
        new DBEdit(Panel_Client, QStringLiteral("DBEdit_NumeroFinal"), DS_inutilizacaoEdoc, QStringLiteral("NUMERO_FINAL"));
    DBEdit_Motivo = new DBEdit(Panel_Client, QStringLiteral("DBEdit_Motivo"), DS_inutilizacaoEdoc, QStringLiteral("MOTIVO"));
    // The same 60 characters to which the entry query cuts the column. With the minimum checked in
    // inutiliza, a typed motive has 15 to 60 characters.
    DBEdit_Motivo->SetMaxLength(60);
    cbOperacao = new ComboBox(Panel_Client, QStringLiteral("cbOperacao"));
    // The item's position is what gets stored, and the list queries turn 0 and 1 back into these
    // texts, so the order of the items is part of the data.
    cbOperacao->SetItems({QStringLiteral("0 - Entrada"), QStringLiteral("1 - Saída")});
    cbOperacao->SetItemIndex(1);
    // Chosen with the mouse only: a keystroke meant for the fields must not turn an exit into an entry.
    cbOperacao->setFocusPolicy(Qt::NoFocus);
    g->addWidget(rotulo("Série"), 0, 0);
    g->addWidget(DBEdit_Serie, 0, 1);
    g->addWidget(rotulo("Faixa Inicial"), 0, 2);
    g->addWidget(DBEdit_NumeroInicial, 0, 3);
    g->addWidget(rotulo("Faixa Final"), 0, 4);
    g->addWidget(DBEdit_NumeroFinal, 0, 5);
    g->addWidget(rotulo("Motivo"), 1, 0);
    g->addWidget(DBEdit_Motivo, 1, 1, 1, 5);
    g->addWidget(rotulo("Operação"), 2, 0);
    g->addWidget(cbOperacao, 2, 1, 1, 2);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Inutilizacoes);
    DBGrid1->ReadOnly = true;
    // One set of columns serves both list queries, so the NF-e and NFS-e texts must keep returning
    // the same field names.
    AddColumns(DBGrid1, {{.Caption = "Série", .FieldName = "SERIE", .Width = 50},
                         {.Caption = "Faixa Inicial", .FieldName = "NUMERO_INICIAL", .Width = 80},
                         {.Caption = "Faixa Final", .FieldName = "NUMERO_FINAL", .Width = 80},
                         {.Caption = "Motivo", .FieldName = "MOTIVO", .Width = 220},
                         {.Caption = "Data", .FieldName = "DATA_CRIACAO", .Width = 120},
                         {.Caption = "Protocolo", .FieldName = "NUMERO_PROTOCOLO", .Width = 120},
                         {.Caption = "Usuário", .FieldName = "USUARIO_CRIACAO", .Width = 90},
                         {.Caption = "Operação", .FieldName = "OPERACAO", .Width = 90}});
    v->addWidget(DBGrid1, 1);
    FirstTabField = DBEdit_Serie;
}

platform::db::Field& TF_Inutilizacao_eDoc::campo(const char* nome) {
    return Q_inutilizacaoEdoc->FieldByName(QString::fromLatin1(nome));
}

int TF_Inutilizacao_eDoc::empresa() const { return empresa_ ? empresa_ : velmo::RetornaEmpresa().toInt(); }

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) { tipo_ = pnota_servico_eletronica; }

void TF_Inutilizacao_eDoc::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    abreLista();
    novaEntrada();
}

// The query is closed before its text changes with the kind. The NF-e text lists every series of
// the company, the NFS-e text only the series its sales parameters name for service notes.
void TF_Inutilizacao_eDoc::abreLista() {
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->SetSql(QString::fromUtf8(tipo_ == 0 ? Q_Inutilizacoes_NFe_SQL : Q_Inutilizacoes_NFSe_SQL));
    Q_Inutilizacoes->ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa());
    Q_Inutilizacoes->Open();
}

// The entry query selects nothing (WHERE 1 = 0), so reopening it always gives an empty record,
// whether the last row was stored or abandoned.
void TF_Inutilizacao_eDoc::novaEntrada() {
    if (Q_inutilizacaoEdoc->Editing()) Q_inutilizacaoEdoc->Cancel();
    Q_inutilizacaoEdoc->Close();
    Q_inutilizacaoEdoc->Open();
}

// The question comes before any field check, so an incomplete entry is refused only after the user
// has confirmed.
void TF_Inutilizacao_eDoc::B_GravaClick(QObject*) {
    ExecutaOnExit();
    if (MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza() {
    // Text still held by an edit must reach the record before the fields are read below.
    if (Q_inutilizacaoEdoc->Editing()) Q_inutilizacaoEdoc->UpdateRecord();
    // Until something is typed there is no row at all; every field then counts as empty without
    // being read. The first check thus guarantees a row for the ones after it.
    const auto vazio = [this](const char* c) { return Q_inutilizacaoEdoc->IsEmpty() && !Q_inutilizacaoEdoc->Editing() ? true : campo(c).IsNull(); };
    if (vazio("NUMERO_INICIAL")) recusa(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
    if (vazio("NUMERO_FINAL")) recusa(QStringLiteral("O Campo faixa final deve ser preenchido!"));
    if (vazio("SERIE") || campo("SERIE").AsString().trimmed().isEmpty()) recusa(QStringLiteral("O Campo Série deve ser preenchido!"));
    // Equal ends are allowed: 10 to 10 voids one number, while 10 to 9 is refused.
    if (campo("NUMERO_FINAL").AsDecimal() < campo("NUMERO_INICIAL").AsDecimal())
        recusa(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), MsgDlgType::mtWarning);
    const QString motivo = campo("MOTIVO").AsString();
    if (motivo.size() < 15) recusa(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
    campo("CODIGO_EMPRESA").SetValue(empresa());
    // Goes through a 64-bit integer so that the request carries plain digits, without decimals or
    // separators.
    const auto numero = [this](const char* c) { return QString::number(campo(c).Value().toLongLong()); };
    inutilizarFaixa(numero("NUMERO_INICIAL"), numero("NUMERO_FINAL"), campo("CODIGO_EMPRESA").Value(), campo("SERIE").AsString(), motivo);
}

// All the work sits in one try block, so a failed query, request, answer or insert ends in the
// same dialog with the entry still open for correction.
void TF_Inutilizacao_eDoc::inutilizarFaixa(const QString& inicial, const QString& final_, const QVariant& empresa, const QString& serie,
                                           const QString& motivo) {
    try {
        Sql consulta(QString::fromUtf8(Q_ParametrosInutilizacaoEdoc_SQL));
        auto& p = consulta.Bind("codigo_empresa", empresa).Open();
        // A company without a row yields empty texts for every parameter. Its messenger is then
        // not "M", so an NF-e range takes the in-process route.
        const auto f = [&p](const char* nome) { return p.IsEmpty() ? QString() : p.FieldByName(QString::fromLatin1(nome)).AsString(); };
        const QString ano = f("ANO"), cnpj = f("CNPJ");
        if (f("MENSAGEIRO") != QLatin1String("M") && tipo_ == 0) {
            if (!painel_) throw rtl::Exception(QStringLiteral("A inutilização de NF-e deve ser feita pelo painel de documentos eletrônicos."));
            const TRetornoManager r = painel_->InutilizarNFe(ano, cnpj, QStringLiteral("55"), serie, inicial, final_, motivo);
            MessageDlg(r.codigoRetorno + QStringLiteral(" - ") + r.descricaoRetorno, MsgDlgType::mtInformation, mbOK);
            // Any other code ends here, after the dialog, with nothing posted: the typed row stays
            // as it was.
            if (r.codigoRetorno != QLatin1String("102")) return;
            // Must precede gravaEntrada, because the lists show only rows that have a protocol.
            campo("NUMERO_PROTOCOLO").SetValue(r.protocolo);
            gravaEntrada();
            // Updates by key, so it can run only once the row has been inserted.
            gravarXmlInutilizacao(r.retorno_completo);
            abreLista();
            novaEntrada();
            return;
        }
        ServerURL = EnderecoServidorEdoc(f("EDOC_HOST"), f("EDOC_PORTA"));
        QByteArray corpo;
        // Each value encoded: a "&" in the justification must not add a field.
        const auto adiciona = [&corpo](const char* nome, const QString& valor) {
            // The separator goes before every field but the first: "Grupo=a&CNPJ=1".
            if (!corpo.isEmpty()) corpo += '&';
            corpo += QByteArray(nome) + '=' + platform::net::urlEncode(valor).toLatin1();
        };
        adiciona("Grupo", f("EDOC_GRUPO"));
        adiciona("CNPJ", cnpj);
        adiciona("Ano", ano);
        adiciona("Serie", serie);
        adiciona("NFIni", inicial);
        adiciona("NFFin", final_);
        adiciona("Justificativa", motivo);
        platform::net::HttpRequest rq;
        rq.method = "POST";
        rq.url = ServerURL + (tipo_ == 0 ? QStringLiteral("/VoruzizEROVad/nfe/inutiliza") : QStringLiteral("/VoruzizEROVad/nfse/inutiliza"));
        rq.headers = {{"Cookie", CookieServidorEdoc(cnpj, f("EDOC_GRUPO"), f("EDOC_USUARIO"), f("EDOC_SENHA")).toUtf8()},
                      {"Content-Type", "application/x-www-form-urlencoded"}};
        rq.body = corpo;
        const platform::net::HttpResponse rs = platform::net::send(rq);
        const QString resposta = QString::fromUtf8(rs.body);
        // Only statuses 200 to 299 go on to the content checks. The server's text is cut to 300
        // characters and filled in last, so a "%1" inside it is not replaced.
        if (rs.status < 200 || rs.status >= 300)
            throw rtl::Exception(QStringLiteral("O servidor de documentos eletrônicos recusou o pedido (HTTP %1): %2")
                                     .arg(rs.status)
                                     .arg(resposta.trimmed().left(300)));
        // A successful status can still carry a refusal. This call raises on one, so the next line
        // only sees accepted answers.
        validaException(resposta);
        validaRetornoInutilizacao(resposta);
    } catch (const rtl::EAbort&) {
        // Caught ahead of the general handler so that a silent abort does not turn into an error
        // dialog.
        throw;
    } catch (const std::exception& e) {
        // A row that has left edit mode is put back into it, so the typed range can be corrected
        // and sent again.
        if (Q_inutilizacaoEdoc->Active() && !Q_inutilizacaoEdoc->Editing() && !Q_inutilizacaoEdoc->IsEmpty()) Q_inutilizacaoEdoc->Edit();
        recusa(kProblemas + ExceptionMessage(e));
    }
}

// Acceptance needs "|102|" and none of the refusal words. The accented spelling is tested apart,
// since upper-casing does not remove accents. A refused "EXCEPTION,Tipo,Falha" raises "Falha";
// with fewer commas, whatever follows the last one is raised.
void TF_Inutilizacao_eDoc::validaException(const QString& retorno) {
    const QString maiusculo = retorno.toUpper();
    const bool aceito = maiusculo.contains(QLatin1String("|102|")) && !retorno.contains(QLatin1String("EXCEPTION")) &&
                        !maiusculo.contains(QLatin1String("REJEICAO")) && !retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive);
    if (!aceito) throw rtl::Exception(depoisDaVirgula(depoisDaVirgula(retorno)));
}

// Splits the answer at its first separator: "123|102|Ok, Homologada" becomes "123 102 Ok,
// Homologada", giving protocol "123" and message " Homologada". Without a comma the message would
// stay "102 Ok".
void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& retorno) {
    QString t = retorno.trimmed();
    t.replace(u'|', u' ').replace(u';', u' ');
    const qsizetype b = t.indexOf(u' ');
    const QString protocolo = b < 0 ? t : t.left(b);
    QString mensagem = b < 0 ? QString() : t.mid(b + 1);
    if (mensagem.contains(u',')) mensagem = depoisDaVirgula(mensagem);
    setarProtocolo(protocolo);
    setarRetorno(mensagem);
    campo("NUMERO_PROTOCOLO").SetValue(ultimoProtocolo);
    gravaEntrada();
    // Shown after gravaEntrada, so the user reads the success message only when the row is stored.
    MessageDlg(ultimoRetorno, MsgDlgType::mtInformation, mbOK);
    abreLista();
    novaEntrada();
}

// Posts and applies the row in one transaction. The key is kept first, for gravarXmlInutilizacao.
void TF_Inutilizacao_eDoc::gravaEntrada() {
    auto& q = *Q_inutilizacaoEdoc;
    idGravado_ = campo("ID_INUTILIZACAO_NFE").Value().toLongLong();
    try {
        platform::db::EmTransacao(*q.database(), [&q] {
            q.Post();
            q.ApplyUpdates();
        });
    } catch (...) {
        // The range stays on the screen for another try.
        if (!q.Editing()) q.Edit();
        throw;
    }
    // Reached only after the transaction succeeded; it clears the cached change so that a later
    // ApplyUpdates does not insert the row again.
    q.CommitUpdates();
}

// Used by the in-process route alone. Its reworded error still passes through the handler in
// inutilizarFaixa, which puts its own heading in front.
void TF_Inutilizacao_eDoc::gravarXmlInutilizacao(const QString& xml) {
    try {
        Sql(QString::fromUtf8(Upd_XmlInutilizacao_SQL)).Bind("xml", xml).Bind("id_inutilizacao_nfe", idGravado_).Exec();
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar o XML da inutilizacao!\r") + ExceptionMessage(e));
    }
}

void TF_Inutilizacao_eDoc::setarProtocolo(const QString& numero_protocolo) { ultimoProtocolo = numero_protocolo; }
void TF_Inutilizacao_eDoc::setarRetorno(const QString& retorno_edoc) { ultimoRetorno = retorno_edoc; }

void RegistraInutilizacaoEDoc() {
    ScreenDef def{QStringLiteral("TF_Inutilizacao_eDoc"), [](Form* dono) { return Form::Create<TF_Inutilizacao_eDoc>(dono); },
                  ModalRule::Modal, {}};
    def.Takes(std::function<void(Form&, const AberturaInutilizacao&)>([](Form& f, const AberturaInutilizacao& a) {
        // The cast holds because the factory above creates exactly this class.
        auto& t = static_cast<TF_Inutilizacao_eDoc&>(f);
        t.setarTipoInutilizacao(a.tipo);
        t.setarPainel(a.painel);
        t.setarEmpresa(a.empresa);
    }));
    ScreenRegistry::Register(def);
}

}  // namespace edoc
