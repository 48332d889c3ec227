/*
 * Lets the user write one subject and message, tick recipients and attach files, then stores one
 * notification row per ticked recipient with its attachments; nothing here sends the mail itself.
 * A caller hands in process, table and entities through gerenciarNotificacoes, which fills the
 * in-memory recipient table behind the grid. On sending, each ticked row becomes a TNotificacoes
 * with its own copies of tags and attachments; the list is validated as a whole, its addresses are
 * remembered, and each notification is inserted on its own. The entity objects stay the caller's
 * and are read again at sending, so they must live as long as the screen can send.
 */
#include "integrations/U_Notify.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "integrations/U_Notify_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace integrations {

using namespace platform::ui;
using platform::db::Database;
using platform::db::FieldType;
using platform::db::Sql;

namespace {

// Turns a failure into the text shown to the user. A database error is tested first, then the
// application's own exception, and the last line covers every other standard exception through
// what().
QString motivoFalha(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::db::DbError*>(&e)) {
        // The routines' own refusals are worded for the clerk; other server texts are not.
        if (erro->sqlState == QLatin1String("P0001") || !erro->serverMessage.isEmpty()) return erro->message();
        // Reached when the error is neither P0001 (PostgreSQL's code for an exception raised by a
        // routine) nor carries a server message. Only the SQLSTATE is shown: 23505 gives "falha no
        // banco de dados (código 23505).", and an empty code gives "desconhecido".
        return QStringLiteral("falha no banco de dados (código %1).")
            .arg(erro->sqlState.isEmpty() ? QStringLiteral("desconhecido") : erro->sqlState);
    }
    if (const auto* erro = dynamic_cast<const rtl::Exception*>(&e)) return erro->message();
    return QString::fromUtf8(e.what());
}

void avisa(const QString& t) { MessageDlg(t, MsgDlgType::mtWarning, mbOK); }

// The refused characters of an address (the backslash once).
const QString kCaracteresInvalidos =
    QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");

}  // namespace

// ---- the notification objects ----------------------------------------------------------------

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    // The text is taken before the move because the tag pointer is empty afterwards, and the
    // evaluation order of call arguments gives no guarantee that it would be read in time.
    const QString texto = tag->variavel.toString();
    ListaTags.emplace_back(texto, std::move(tag));
    return false;
}

bool TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor) {
    auto t = std::make_unique<TTag>();
    t->variavel = variavel;
    t->valor = valor;
    return adicionarTag(std::move(t));
}

// Exact, case-sensitive search that answers the first match or null. The pointer is still owned by
// ListaTags; it is handed out unconst so that notificar can write the tag's value.
TTag* TEntidade::tag(const QString& variavel) const {
    for (const auto& [texto, t] : ListaTags)
        if (texto == variavel) return t.get();
    return nullptr;
}

TNotificacoes::TNotificacoes() = default;

// Applies the tags one after the other to the same text, so a value put in by an earlier tag is
// searched again by the later ones, and the order of the list can matter. With the tag "<NOME>"
// valued "Ana", "Olá <nome>" becomes "Olá Ana", as case is ignored here, unlike in TEntidade::tag.
QString SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::unique_ptr<TTag>>>& ListaTags,
                                  const QString& mensagemOriginal) {
    QString r = mensagemOriginal;
    for (const auto& [texto, t] : ListaTags) {
        const QString variavel = t->variavel.toString();
        // An empty search text would match at every position and scatter the value through the
        // message.
        if (variavel.isEmpty()) continue;
        // A tag with a null value is removed from the text instead of leaving its marker visible.
        r.replace(variavel, t->valor.isNull() ? QString() : t->valor.toString(), Qt::CaseInsensitive);
    }
    return r;
}

bool ValidaEmail(const QString& email) {
    if (email.size() < 8) return false;
    if (email.count(u'@') != 1) return false;
    if (!email.contains(u'.')) return false;
    const QChar primeiro = email.front(), ultimo = email.back();
    if (primeiro == u'.' || primeiro == u'@' || ultimo == u'.' || ultimo == u'@') return false;
    const qsizetype arroba = email.indexOf(u'@');
    // Both neighbours exist because there is exactly one "@" and the check above has ruled it out
    // as first or last character; moving this line before that check could index outside the text.
    if (email.at(arroba - 1) == u'.' || email.at(arroba + 1) == u'.') return false;
    for (const QChar c : email)
        if (kCaracteresInvalidos.contains(c)) return false;
    return true;
}

QString FormataTamanho(long long bytes) {
    const double b = double(bytes);
    if (bytes > 1073741824LL) return rtl::FormatFloat(QStringLiteral("#.## Gb"), b / 1073741824.0);
    if (bytes > 1048576LL) return rtl::FormatFloat(QStringLiteral("#.## Mb"), b / 1048576.0);
    if (bytes <= 1024) return rtl::FormatFloat(QStringLiteral("#.## bytes"), b);
    return rtl::FormatFloat(QStringLiteral("#.## Kb"), b / 1024.0);
}

// Answers -1 for an empty path, a missing file or a directory, which keeps those cases apart from
// an existing file of 0 bytes.
long long TamanhoArquivoBytes(const QString& caminho) {
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.exists() || !info.isFile()) return -1;
    return info.size();
}

// ---- the screen --------------------------------------------------------------------------------

TF_Notify::TF_Notify(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_Notify"));
    SetCaption(QStringLiteral("Notificação"));
    resize(760, 720);

    pnlTopo = new Panel(Panel_Client, QStringLiteral("pnlTopo"));
    Panel::SetAlign(pnlTopo, Align::Top);
    pnlTopo->setFixedHeight(86);
    lblRemetente = new Label(pnlTopo, QStringLiteral("lblRemetente"), QStringLiteral("Remetente"));
    lblRemetente->setGeometry(8, 8, 80, 18);
    cmbRemetente = new ComboBox(pnlTopo, QStringLiteral("cmbRemetente"));
    cmbRemetente->setGeometry(90, 6, 400, 22);
    lblAssunto = new Label(pnlTopo, QStringLiteral("lblAssunto"), QStringLiteral("Assunto"));
    lblAssunto->setGeometry(8, 36, 80, 18);
    edtAssunto = new Edit(pnlTopo, QStringLiteral("edtAssunto"));
    edtAssunto->setGeometry(90, 34, 560, 22);
    btnLocalizarAssunto = new SpeedButton(pnlTopo, QStringLiteral("btnLocalizarAssunto"), QStringLiteral("..."));
    btnLocalizarAssunto->setToolTip(QStringLiteral("Selecionar o Assunto"));
    btnLocalizarAssunto->setGeometry(654, 34, 24, 22);
    btnLocalizarAssunto->OnClick = [this](QObject* s) { btnLocalizarAssuntoClick(s); };
    lblMensagem = new Label(pnlTopo, QStringLiteral("lblMensagem"), QStringLiteral("Mensagem"));
    lblMensagem->setGeometry(8, 64, 80, 18);

    meMensagens = new Memo(Panel_Client, QStringLiteral("meMensagens"));
    Panel::SetAlign(meMensagens, Align::Top);
    // This height and that of pnlAnexo (130) belong together: gerenciarNotificacoes gives the memo
    // 248 + 130 = 378 when the attachment panel is hidden. Change one and the other numbers must
    // follow.
    meMensagens->setFixedHeight(248);

    pnlBotoes = new Panel(Panel_Client, QStringLiteral("pnlBotoes"));
    Panel::SetAlign(pnlBotoes, Align::Bottom);
    pnlBotoes->setFixedHeight(36);
    btnEnviar = new Button(pnlBotoes, QStringLiteral("btnEnviar"), QStringLiteral("&Enviar"));
    btnEnviar->setToolTip(QStringLiteral("Enviar Notificação"));
    btnEnviar->setGeometry(8, 5, 100, 26);
    btnEnviar->OnClick = [this](QObject* s) { btnEnviarClick(s); };

    pnlAnexo = new Panel(Panel_Client, QStringLiteral("pnlAnexo"));
    Panel::SetAlign(pnlAnexo, Align::Bottom);
    pnlAnexo->setFixedHeight(130);
    lvAnexos = new QTreeWidget(pnlAnexo);
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    lvAnexos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->setGeometry(8, 4, 560, 120);
    lvAnexos->header()->resizeSection(0, 400);
    // The row holds only the file name, so the path is looked up in listaAnexos by that name. This
    // finds a single file because adicionarAnexo refuses a second attachment of the same name.
    connect(lvAnexos, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (!item) return;
        const QString nome = item->text(0);
        for (const auto& [n, a] : listaAnexos)
            if (n == nome) platform::os::openFile(a->caminhoArquivo.toString());
    });
    btnAnexarArquivo = new Button(pnlAnexo, QStringLiteral("btnAnexarArquivo"), QStringLiteral("Anexar Arquivo"));
    btnAnexarArquivo->setGeometry(576, 4, 120, 26);
    btnAnexarArquivo->OnClick = [this](QObject* s) { btnAnexarArquivoClick(s); };
    btnRemoverAnexo = new Button(pnlAnexo, QStringLiteral("btnRemoverAnexo"), QStringLiteral("Remover Anexo"));
    btnRemoverAnexo->setGeometry(576, 34, 120, 26);
    btnRemoverAnexo->OnClick = [this](QObject* s) { btnRemoverAnexoClick(s); };

    pnlDestinatario = new Panel(Panel_Client, QStringLiteral("pnlDestinatario"));
    Panel::SetAlign(pnlDestinatario, Align::Top);
    pnlDestinatario->setFixedHeight(30);
    btnEmailDestinatario = new SpeedButton(pnlDestinatario, QStringLiteral("btnEmailDestinatario"), QStringLiteral("Adicionar e-mail"));
    btnEmailDestinatario->setGeometry(4, 2, 110, 26);
    btnEmailDestinatario->OnClick = [this](QObject* s) { btnEmailDestinatarioClick(s); };
    b_SelecionarTodos = new SpeedButton(pnlDestinatario, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_SelecionarTodos->setGeometry(120, 2, 110, 26);
    b_SelecionarTodos->OnClick = [this](QObject*) { marcaTodos(1); };
    b_DesmarcarTodos = new SpeedButton(pnlDestinatario, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_DesmarcarTodos->setGeometry(236, 2, 110, 26);
    b_DesmarcarTodos->OnClick = [this](QObject*) { marcaTodos(0); };
    b_InverterSelecao = new SpeedButton(pnlDestinatario, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    b_InverterSelecao->setGeometry(352, 2, 110, 26);
    b_InverterSelecao->OnClick = [this](QObject*) { marcaTodos(2); };

    // The working table of recipients, held in memory; ticks and edited addresses live only here
    // until sending. EMAIL is a memo field because it holds a whole list of addresses separated by
    // ";".
    qryDestinatario = new platform::db::MemTable(this);
    qryDestinatario->setObjectName(QStringLiteral("qryDestinatario"));
    qryDestinatario->AddFieldDef(QStringLiteral("SELECIONADO"), FieldType::Integer);
    qryDestinatario->AddFieldDef(QStringLiteral("CODIGO_CLIENTE"), FieldType::LargeInt);
    qryDestinatario->AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), FieldType::String, 100);
    qryDestinatario->AddFieldDef(QStringLiteral("EMAIL"), FieldType::Memo);
    qryDestinatario->AddFieldDef(QStringLiteral("ID_ENTIDADE"), FieldType::LargeInt);
    dsDestinatario = new DataSource(this, QStringLiteral("dsDestinatario"), qryDestinatario);
    grdDestinatario = new Grid(Panel_Client, QStringLiteral("grdDestinatario"), dsDestinatario);
    Panel::SetAlign(grdDestinatario, Align::Client);
    // SELECIONADO holds 1 or 0 for the check box. ID_ENTIDADE is invisible but needed:
    // alimentarListaNotificacoes uses it to find the caller's entity again, and
    // btnEmailDestinatarioClick to look up that entity's addresses.
    AddColumns(grdDestinatario, {{.Caption = QString(), .FieldName = QStringLiteral("SELECIONADO"), .Width = 30, .CheckBox = true},
                                 {.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_CLIENTE"), .Width = 70},
                                 {.Caption = QStringLiteral("Razão Social"), .FieldName = QStringLiteral("RAZAO_SOCIAL"), .Width = 250},
                                 {.Caption = QStringLiteral("e-mail"), .FieldName = QStringLiteral("EMAIL"), .Width = 330, .Editing = true},
                                 {.Caption = QStringLiteral("ID_ENTIDADE"), .FieldName = QStringLiteral("ID_ENTIDADE"), .Visible = false}});
}

TF_Notify::~TF_Notify() = default;

// The address type that belongs to the process. For processes other than 1 and 2 it is empty, and
// alimentarGridDestinatario then adds the recipients with no address, to be typed or looked up by
// the user.
QString TF_Notify::tipoEmailProcesso() const {
    if (idProcesso == 1) return QStringLiteral("FI");
    if (idProcesso == 2) return QStringLiteral("CP");
    return QString();
}

// The entry point that prepares the screen for one process. The process id must be stored before
// the grid is filled, since tipoEmailProcesso reads it, and so must the entity list, which
// alimentarGridDestinatario walks.
void TF_Notify::gerenciarNotificacoes(long long idTipoProcesso, const QString& tabela, const ListaEntidades& ListaEntidade,
                                      long long vCodigoEmpresa, bool vExibiListaAnexos) {
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->setVisible(vExibiListaAnexos);
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);
    Panel::Realign(Panel_Client);
    // The recipients of an earlier call are emptied out before the table is opened again, so old
    // rows cannot mix with the new entities.
    qryDestinatario->Close();
    qryDestinatario->EmptyTable();
    qryDestinatario->Open();
    cmbRemetente->clear();
    Sql remetentes(Notify_Remetente_SQL, {{"ID_PROCESSO", idProcesso}, {"USUARIO", velmo::RetornaUsuario().trimmed()}});
    auto& q = remetentes.Open();
    for (q.First(); !q.Eof(); q.Next()) cmbRemetente->addItem(q.FieldByName(QStringLiteral("REMETENTE")).AsString());
    // The first sender is chosen in advance. With no sender for this user and process the box
    // stays empty, and validarListaDeEmail later refuses the list.
    if (cmbRemetente->count() > 0) cmbRemetente->setCurrentIndex(0);
    ListaEntidades_ = ListaEntidade;
    alimentarGridDestinatario();
}

void TF_Notify::alimentarGridDestinatario() {
    const QString tipo = tipoEmailProcesso();
    for (const auto& [texto, entidade] : ListaEntidades_) {
        Sql dados(Notify_Entidade_SQL, {{"ID_ENTIDADE", texto.toLongLong()}});
        auto& q = dados.Open();
        // An entity the query does not find gets no grid row, and therefore no notification,
        // without a message.
        if (q.IsEmpty()) continue;
        QStringList emails;
        for (q.First(); !q.Eof(); q.Next())
            if (!tipo.isEmpty() && q.FieldByName(QStringLiteral("TIPO_MAIL")).AsString() == tipo)
                emails << q.FieldByName(QStringLiteral("EMAIL")).AsString();
        // The loop above left the query past its last row; going back to the first makes the
        // entity's code and name readable.
        q.First();
        qryDestinatario->Append();
        qryDestinatario->FieldByName(QStringLiteral("SELECIONADO")).SetValue(1);
        qryDestinatario->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
        qryDestinatario->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetValue(q.FieldByName(QStringLiteral("NOME")).Value());
        qryDestinatario->FieldByName(QStringLiteral("EMAIL")).SetValue(emails.join(u';'));
        // The key text is stored as a number and compared as text when sending, so the caller's
        // keys must be plain decimal: "007" would be stored as 7, read back as "7" and no longer
        // match its entity.
        qryDestinatario->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(texto.toLongLong());
        qryDestinatario->Post();
    }
    qryDestinatario->First();
}

// Mode 1 ticks every row, 0 clears every row and 2 inverts each one, so ticks of 1, 0, 1 become 0,
// 1, 0. A row is edited and posted one at a time, with the bound controls held off and the current
// record kept.
void TF_Notify::marcaTodos(int modo) {
    if (!qryDestinatario->Active()) return;
    platform::db::ControlsOff off{*qryDestinatario, platform::db::ControlsOff::KeepRecord};
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        auto& f = qryDestinatario->FieldByName(QStringLiteral("SELECIONADO"));
        const int novo = modo == 2 ? (f.AsInteger() == 1 ? 0 : 1) : modo;
        qryDestinatario->Edit();
        f.SetValue(novo);
        qryDestinatario->Post();
    }
}

void TF_Notify::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // The tree is rebuilt from listaAnexos on each showing, so attachments a caller added through
    // adicionarAnexo beforehand appear too, and showing the screen again does not list them twice.
    lvAnexos->clear();
    for (const auto& [nome, a] : listaAnexos) listaAnexo(*a);
}

void TF_Notify::listaAnexo(const TAnexo& a) {
    auto* item = new QTreeWidgetItem(lvAnexos);
    item->setText(0, a.nomeArquivo.toString());
    item->setText(1, a.tamanhoArquivo.toString());
}

// Fills in a stored text chosen by the user. The subject is replaced but the message is appended,
// so what was already typed in the memo is kept. A null choice or a text not found changes
// nothing.
void TF_Notify::btnLocalizarAssuntoClick(QObject*) {
    const QVariant id = velmo::PesquisaPalavras5(Notify_AutoTextos_SQL, {{"ID_PROCESSO", idProcesso}}, 1, 2, 3);
    if (id.isNull()) return;
    Sql texto(Notify_AutoTexto_SQL, {{"ID_AUTO_TEXTO", id}});
    auto& q = texto.Open();
    if (q.IsEmpty()) return;
    edtAssunto->setText(q.FieldByName(QStringLiteral("ASSUNTO")).AsString());
    meMensagens->appendPlainText(q.FieldByName(QStringLiteral("MENSAGEM")).AsString());
}

// Works on the current grid row, not on the ticked ones. The chosen address goes after the
// existing ones with a ";" between; the separator is left out for an empty field, as a leading ";"
// would form an empty address that validation refuses.
void TF_Notify::btnEmailDestinatarioClick(QObject*) {
    if (!qryDestinatario->Active() || qryDestinatario->IsEmpty()) return;
    const QVariant email = velmo::PesquisaPalavras5(
        Notify_EmailsEntidade_SQL,
        {{"ID_ENTIDADE", qryDestinatario->FieldByName(QStringLiteral("ID_ENTIDADE")).Value()}, {"TIPO_MAIL", tipoEmailProcesso()}}, 1, 1, 3);
    if (email.isNull() || email.toString().isEmpty()) return;
    auto& f = qryDestinatario->FieldByName(QStringLiteral("EMAIL"));
    const QString atual = f.AsString();
    qryDestinatario->Edit();
    f.SetValue(atual.isEmpty() ? email.toString() : atual + u';' + email.toString());
    qryDestinatario->Post();
}

// Notes only name, path and size; the content is read when notificar runs, so the file must still
// be readable at that moment. Entity 0 makes the attachment go to every recipient.
void TF_Notify::btnAnexarArquivoClick(QObject*) {
    FileRequest pedido;
    pedido.filter = QStringLiteral("*.*");
    if (!DialogService::Instance().OpenDialog(pedido)) return;
    const QString caminho = pedido.fileName;
    if (!QFileInfo::exists(caminho)) return;
    TAnexo a;
    a.nomeArquivo = QFileInfo(caminho).fileName();
    a.caminhoArquivo = caminho;
    a.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    // The tree gets its line only when the attachment was accepted, which keeps it in step with
    // listaAnexos.
    if (adicionarAnexo(a, 0)) listaAnexo(a);
}

void TF_Notify::btnRemoverAnexoClick(QObject*) {
    QTreeWidgetItem* item = lvAnexos->currentItem();
    if (!item) return;
    // The name must be read from the item before it is deleted. Deleting a QTreeWidgetItem also
    // takes it out of its tree.
    removerAnexo(item->text(0));
    delete item;
}

// Stores a copy under the file name and answers false, after a warning, when that name is already
// there. The name alone counts, ignoring case: "Nota.pdf" and "nota.PDF" clash even from different
// folders or for different entities.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, const QVariant& idEntidade) {
    const QString nome = anexo.nomeArquivo.toString();
    for (const auto& [n, a] : listaAnexos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) {
            avisa(QStringLiteral("ATENÇÃO: O Arquivo \" ") + nome + QStringLiteral("\" já foi anexado. Por favor verifique."));
            return false;
        }
    auto copia = std::make_unique<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.emplace_back(nome, std::move(copia));
    return true;
}

void TF_Notify::removerAnexo(const QString& nomeArquivo) {
    for (auto it = listaAnexos.begin(); it != listaAnexos.end(); ++it)
        if (it->first == nomeArquivo) {
            listaAnexos.erase(it);
            // Leaves at once because erase has made the iterator invalid; stepping the loop
            // further would use it.
            return;
        }
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& caminho) { return FormataTamanho(TamanhoArquivoBytes(caminho)); }

// Builds one notification per ticked row from the screen's fields as they stand. The objects own
// all they hold, and the caller of this method must keep the returned list alive while it works
// with pointers into it.
std::vector<std::unique_ptr<TNotificacoes>> TF_Notify::alimentarListaNotificacoes() {
    std::vector<std::unique_ptr<TNotificacoes>> lista;
    platform::db::ControlsOff off{*qryDestinatario, platform::db::ControlsOff::KeepRecord};
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        if (qryDestinatario->FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1) continue;
        const QString id = qryDestinatario->FieldByName(QStringLiteral("ID_ENTIDADE")).AsString();
        TEntidade* doChamador = nullptr;
        for (const auto& [texto, e] : ListaEntidades_)
            if (texto == id) doChamador = e;
        // A row with no matching entity stops the whole send before anything is written, because
        // the tags and the entity id come from the caller's object.
        if (!doChamador) throw rtl::Exception(QStringLiteral("A entidade %1 não está na lista de destinatários.").arg(id));
        auto n = std::make_unique<TNotificacoes>();
        n->assunto = edtAssunto->text();
        n->mensagem = meMensagens->toPlainText();
        n->remetente = cmbRemetente->currentText();
        n->destinatario = qryDestinatario->FieldByName(QStringLiteral("EMAIL")).AsString();
        n->tabela = vTabela;
        n->chave = id;
        n->nome = qryDestinatario->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        // Each notification gets its own copy of every attachment, including those meant for other
        // entities; notificar does the filtering.
        for (const auto& [nome, a] : listaAnexos) n->ListaAnexos.emplace_back(nome, std::make_unique<TAnexo>(*a));
        n->Entidade.idEntidade = doChamador->idEntidade;
        // Tags are copied too, so the attachment names that notificar writes into one stay with
        // this notification and do not alter the caller's entity.
        for (const auto& [texto, t] : doChamador->ListaTags) n->Entidade.adicionarTag(t->variavel, t->valor);
        lista.push_back(std::move(n));
    }
    return lista;
}

// Runs confirmation, posting, selection check, building, validation and storing in that order. A
// cell still being edited is posted first, otherwise the scans below would miss its last value.
void TF_Notify::btnEnviarClick(QObject*) {
    // 1.
    if (MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // 2.
    if (qryDestinatario->State() == platform::db::DataSetState::Edit || qryDestinatario->State() == platform::db::DataSetState::Insert)
        qryDestinatario->Post();
    bool algum = false;
    {
        // The block ends this guard before the warning appears, so the grid is live again and back
        // on its record while the message is open.
        platform::db::ControlsOff off{*qryDestinatario, platform::db::ControlsOff::KeepRecord};
        for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next())
            if (qryDestinatario->FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1) algum = true;
    }
    if (!algum) {
        avisa(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
        return;
    }
    try {
        // 3.
        auto lista = alimentarListaNotificacoes();
        // Holds plain pointers into lista, which owns the objects, so lista has to stay alive and
        // unchanged until notificar has returned.
        ListaNotificacoes l;
        for (auto& n : lista) l.emplace_back(n->chave.toString(), n.get());
        // 4. A refused list keeps the screen open with what was typed.
        if (!validarListaDeEmail(l)) return;
        GravaEmailsEntidade(l);
        // The success message needs every notification stored. The screen closes after a partial
        // failure as well, as notificar has by then shown each error.
        if (notificar(l)) ShowMessage(QStringLiteral("Notificações Geradas com Sucesso!"));
        // 5.
        Close();
    } catch (const rtl::EAbort&) {
        // An abort is passed on untouched and before the general handler, so it does not show up
        // as an error message.
        throw;
    } catch (const std::exception& e) {
        // 6.
        MessageDlg(QStringLiteral("Erro: ") + motivoFalha(e), MsgDlgType::mtError, mbOK);
    }
}

// Stops at the first problem of the first faulty entity, so the user sees one warning naming its
// key and name. It runs over the whole list before anything is stored: one bad recipient holds
// back all of them.
bool TF_Notify::validarListaDeEmail(const ListaNotificacoes& pListaNotificacoes) {
    for (const auto& [chave, n] : pListaNotificacoes) {
        const QString sufixo = n->chave.toString() + QStringLiteral(" - ") + n->nome.toString() + u'!';
        const auto falha = [&](const QString& texto) {
            avisa(texto + sufixo);
            return false;
        };
        if (n->mensagem.toString().trimmed().isEmpty()) return falha(QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: "));
        if (n->remetente.toString().isEmpty()) return falha(QStringLiteral("É Necessário Informar o Remetente para a Entidade: "));
        if (n->assunto.toString().isEmpty()) return falha(QStringLiteral("É Necessário Informar o Assunto para a Entidade: "));
        const QString destino = n->destinatario.toString();
        if (destino.isEmpty()) return falha(QStringLiteral("É Necessário informar o Email para a Entidade: "));
        // Every piece before a ";" (not trimmed) and the rest after the last one.
        const QStringList pecas = destino.split(u';');
        for (const QString& p : pecas)
            if (!ValidaEmail(p)) return falha(QStringLiteral("Email Inválido para a Entidade: "));
    }
    return true;
}

// Registers the addresses used, one by one, so they can be offered later. A failure on one address
// is swallowed and the loop moves on to the next.
void TF_Notify::GravaEmailsEntidade(const ListaNotificacoes& pListaNotificacoes) {
    // Unlike tipoEmailProcesso, this never gives an empty type: processes other than 1 and 2 save
    // under "PE".
    const QString tipo = idProcesso == 1 ? QStringLiteral("FI") : idProcesso == 2 ? QStringLiteral("CP") : QStringLiteral("PE");
    Database& db = Database::byName(QStringLiteral("Data_Base"));
    for (const auto& [chave, n] : pListaNotificacoes) {
        QString texto = n->destinatario.toString().trimmed();
        if (!texto.endsWith(u';')) texto += u';';
        texto.remove(u'\r').remove(u'\n');
        const QStringList pecas = texto.split(u';');
        for (int i = 0; i + 1 < pecas.size(); ++i) {
            const QString email = pecas[i].trimmed();
            if (email.isEmpty()) continue;
            try {
                const platform::db::Params p{{"ID_ENTIDADE", n->chave.toLongLong()}, {"TIPO_MAIL", tipo}, {"EMAIL", email}};
                // An address already registered for this entity and type is skipped, so repeated
                // sends do not add it again.
                if (Sql(Notify_EmailRegistrado_SQL, p).Value().toLongLong() > 0) continue;
                platform::db::NaTransacaoDoChamador(db, [&] { Sql(Notify_InsereEmail_SQL, p).Exec(); });
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception&) {
                // The address is a convenience for the next time; the notification does not need it.
            }
        }
    }
}

// Stores the notifications one at a time and answers true only if all succeeded, which includes an
// empty list. For each, the attachments are chosen first, their names then go into the
// "<LISTA_ANEXO>" tag if the entity has one, and only then are the tags replaced in subject and
// message; another order would put a stale list in the text.
bool TF_Notify::notificar(const ListaNotificacoes& pListaNotificacoes) {
    Database& db = Database::byName(QStringLiteral("Data_Base"));
    bool tudo = true;
    for (const auto& item : pListaNotificacoes) {
        TNotificacoes& n = *item.second;
        // 2. Those of every entity and those of this one.
        const QString entidade = n.Entidade.idEntidade.toString();
        std::vector<std::pair<QString, const TAnexo*>> anexos;
        QStringList nomes;
        for (const auto& [nome, a] : n.ListaAnexos) {
            const QString para = a->idEntidade.toString();
            // An empty or 0 entity id marks an attachment for everyone. With attachments for 0, 7
            // and 9, the notification of entity 7 takes the first two.
            if (para.isEmpty() || para == QLatin1String("0") || para == entidade) {
                anexos.emplace_back(nome, a.get());
                nomes << nome;
            }
        }
        // 3.
        if (TTag* t = n.Entidade.tag(QStringLiteral("<LISTA_ANEXO>"))) t->valor = nomes.join(QStringLiteral("; "));
        // Tells the handler below which stage failed. The work changes it by reference once the
        // notification row is in and the files begin.
        QString prefixo = QStringLiteral("Erro ao gerar Notificação. Erro: ");
        try {
            // A notice without its attachments would go out incomplete: the row and its files
            // land together, with the caller's work (its rollback takes them back; it is never
            // committed here).
            platform::db::NaTransacaoDoChamador(db, [&] {
                prefixo = QStringLiteral("Erro ao gerar Notificação. Erro: ");
                // 1. 4. 5.
                const long long id = velmo::RetornaSequencia(QStringLiteral("VELMO.SQ_NOTIFICACAO"));
                // The tags are replaced only here, on the way into the row, so the typed text
                // remains a template that each entity fills with its own values.
                Sql(QString::fromUtf8(Notificacao_Insere_SQL))
                    .Bind("ID_NOTIFICACAO", id)
                    .Bind("ID_PROCESSO", n.idProcesso)
                    .Bind("REMETENTE", n.remetente)
                    .Bind("DESTINATARIO", n.destinatario)
                    .Bind("TABELA", n.tabela)
                    .Bind("CHAVE", n.chave.toString())
                    .Bind("CODIGO_EMPRESA", n.codigoEmpresa)
                    .Bind("ASSUNTO", SubstituiVariavelMensagem(n.Entidade.ListaTags, n.assunto.toString()))
                    .Bind("MENSAGEM", SubstituiVariavelMensagem(n.Entidade.ListaTags, n.mensagem.toString()))
                    .Exec();
                // 6.
                prefixo = QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ");
                for (const auto& [nome, a] : anexos) {
                    QFile f(a->caminhoArquivo.toString());
                    // Raising here leaves the work unfinished, so the notification row just
                    // inserted is given up together with the files already stored for it.
                    if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception(QStringLiteral("não foi possível ler o arquivo %1.").arg(nome));
                    Sql s(QString::fromUtf8(NotificacaoAnexo_Insere_SQL));
                    s.Bind("ID_NOTIFICACAO", id).Bind("NOME_ARQUIVO", nome);
                    // The whole file is read into memory and bound as binary content, so its bytes
                    // are not treated as text.
                    s.Param(QStringLiteral("ARQUIVO")).setAsBlob(f.readAll());
                    s.Exec();
                }
            });
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // 7. The next notification is still queued.
            MessageDlg(prefixo + motivoFalha(e), MsgDlgType::mtError, mbOK);
            tudo = false;
        }
    }
    return tudo;
}

}  // namespace integrations
