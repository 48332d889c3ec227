/*
 * Checks the customers of a romaneio with Sefaz before an operation goes on, and stops the
 * operation with an abort when it must not. The two entry functions at the end create the window
 * and hand it to confere, which has gerenciaConsultaClienteSefaz decide by query whether a check
 * is due. If so, the window is shown modally and its first activation runs executaConsultaSefaz.
 * That run leaves its outcome in bloqueado, sMsg and qtdeNaoConsultado, from which confere
 * refuses, asks for a release or lets the caller continue. Database writes go through escreve,
 * which runs them at once or, for a list of orders, queues them for the caller.
 */
#include "billing/U_ConsultaClienteSefaz.h"

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QSet>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>

#include "billing/U_ConsultaClienteSefaz_SQL.h"
#include "billing/U_ExpedicaoLogin.h"
#include "billing/U_SEFAZ.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::Sql;

namespace {

const QColor kVerde(0x00, 0x80, 0x00);
const QColor kVermelho(0xFF, 0x00, 0x00);
const QColor kPreto(0x00, 0x00, 0x00);
// The inner widths are 8, 31, 17 and 12 characters, and the rows must keep to them: the 31 are 8
// for the customer code, one for the dash and 22 for the name. The columns line up because the
// result box uses a fixed-width font.
const QString kBorda = QStringLiteral("+--------+-------------------------------+-----------------+------------+");
const QString kConsultaAutomatica = QStringLiteral("Consulta Automática Sefaz");

}  // namespace

TF_ConsultaClienteSefaz::TF_ConsultaClienteSefaz(Form* owner, Geracao geracao) : TF_Single_Form5(owner), geracao_(geracao) {
    setObjectName(geracao == Geracao::Faturamento ? QStringLiteral("F_FaturamentoConsultaClienteSefaz")
                                                  : QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz"));
    setWindowTitle(QStringLiteral("Consulta Cliente Sefaz"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(640, 480);
    pnlTop = new Panel(Panel_Client, QStringLiteral("pnlTop"));
    pnlTop->setGeometry(0, 0, 640, 50);
    lblConsultandoRomaneio = new Label(pnlTop, QStringLiteral("lblConsultandoRomaneio"), QStringLiteral("Consultando Romaneio..."));
    lblConsultandoRomaneio->setGeometry(8, 4, 620, 18);
    barraProgressoConsulta = new QProgressBar(pnlTop);
    barraProgressoConsulta->setObjectName(QStringLiteral("barraProgressoConsulta"));
    barraProgressoConsulta->setGeometry(8, 24, 620, 18);
    pnlCenter = new Panel(Panel_Client, QStringLiteral("pnlCenter"));
    pnlCenter->setGeometry(0, 50, 640, 380);
    redtResultado = new QTextEdit(pnlCenter);
    redtResultado->setObjectName(QStringLiteral("redtResultado"));
    redtResultado->setReadOnly(true);
    redtResultado->setFont(QFont(QStringLiteral("Lucida Console"), 9));
    redtResultado->setGeometry(4, 4, 632, 372);
    sefaz = Form::Create<TF_SEFAZ>(this);
    // The check hangs on activation rather than on showing, so FormShow has already cleared the
    // window when it starts.
    OnActivate = [this](QObject* s) { FormActivate(s); };
}

TF_ConsultaClienteSefaz::~TF_ConsultaClienteSefaz() = default;

void TF_ConsultaClienteSefaz::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    barraProgressoConsulta->setValue(0);
    lblConsultandoRomaneio->clear();
    redtResultado->clear();
    // Rearms the check, so a window that is shown again consults again.
    consultou_ = false;
}

// Once per show: an activation after the check (the clerk coming back to the window) would
// write every occurrence and block again.
void TF_ConsultaClienteSefaz::FormActivate(QObject*) {
    if (consultou_) return;
    // Set before the run, not after it: the run processes pending events, and an activation
    // delivered among them would otherwise start a second check inside the first.
    consultou_ = true;
    executaConsultaSefaz();
}

// Writes through a cursor of its own at the end of the document, so a selection made by the user
// does not decide where the text lands. Each line carries its full format, and the first one opens
// no new block, which would leave an empty line on top.
void TF_ConsultaClienteSefaz::linha(const QString& texto, const QColor& cor) {
    QTextCursor c(redtResultado->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    if (!redtResultado->document()->isEmpty()) c.insertBlock();
    c.insertText(texto, f);
}

// An empty pedidosConsulta means the write is executed now. Otherwise it is queued in call order
// and has no effect until the caller of ConfereClientesSefazPedidos runs it.
void TF_ConsultaClienteSefaz::escreve(std::function<void()> escrita) {
    if (pedidosConsulta.isEmpty())
        escrita();
    else
        escritas.push_back(std::move(escrita));
}

void TF_ConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio) {
    romaneioConsulta = romaneio;
    escritas.clear();
    // Without a list the whole romaneio is examined; with one, just the orders named in it. A null
    // result converts to 0 and counts as nothing to consult.
    const QVariant soma = pedidosConsulta.isEmpty()
                              ? Sql(QString::fromUtf8(kConsultaSefaz_Necessaria)).Bind("ROMANEIO", (long long)romaneio).Value()
                              : Sql(QString::fromUtf8(kConsultaSefaz_NecessariaPedidos)).Bind("PEDIDOS", pedidosConsulta).Value();
    if (soma.toLongLong() > 0) {
        // Returns when the window is closed; by then the run started by the activation has set the
        // result fields.
        ShowModal();
        return;
    }
    // No check was needed, so the results of an earlier run on this window are cleared and confere
    // lets the operation pass.
    bloqueado = false;
    qtdeNaoConsultado = 0;
}

// Goes through the orders one by one, writes a table row for each outcome and collects the result
// fields. They are reset first, so the early return for an empty query reports nothing blocked and
// nothing left unconsulted.
void TF_ConsultaClienteSefaz::executaConsultaSefaz() {
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    escritas.clear();
    const bool faturamento = geracao_ == Geracao::Faturamento;
    // The list of orders has a query of its own for Expedicao alone; Faturamento works on the
    // whole romaneio even if a list is set.
    const bool porPedidos = !pedidosConsulta.isEmpty() && !faturamento;
    Sql pedidos(QString::fromUtf8(faturamento ? kConsultaSefaz_PedidosFaturamento
                                  : porPedidos ? kConsultaSefaz_PedidosExpedicaoPedidos
                                               : kConsultaSefaz_PedidosExpedicao));
    pedidos.Bind("ROMANEIO", (long long)romaneioConsulta);
    if (porPedidos) pedidos.Bind("PEDIDOS", pedidosConsulta);
    auto& q = pedidos.Open();
    if (q.IsEmpty()) {
        redtResultado->setPlainText(QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
        return;
    }
    // TOTAL is read from the row that is current after opening, before the loop starts to move.
    barraProgressoConsulta->setMaximum(int(q.FieldByName(QStringLiteral("TOTAL")).AsInteger()));
    lblConsultandoRomaneio->setText(QStringLiteral("Consultando o Romaneio... ") + QString::number((long long)romaneioConsulta));
    linha(kBorda, kPreto);
    linha(QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |"), kPreto);
    linha(kBorda, kPreto);
    const QString usuario = velmo::RetornaUsuario();
    const QString situacaoSql = QString::fromUtf8(faturamento ? kConsultaSefaz_SituacaoFaturamento : kConsultaSefaz_SituacaoExpedicao);
    // A customer blocked by this run counts as blocked for its later orders, whether or not its
    // block record is written yet.
    QSet<long long> bloqueadosAgora;
    // Adds one entry to sMsg for each blocked order, separated by carriage returns, so a customer
    // with two such orders is listed twice. confere shows this text below its refusal.
    auto bloqueia = [this, &bloqueadosAgora](long long cliente) {
        bloqueadosAgora.insert(cliente);
        bloqueado = true;
        if (!sMsg.isEmpty()) sMsg += u'\r';
        sMsg += QString::number(cliente);
    };
    for (q.First(); !q.Eof(); q.Next()) {
        barraProgressoConsulta->setValue(barraProgressoConsulta->value() + 1);
        const long long pedido = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
        const int tipo = int(q.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsInteger());
        const long long cliente = q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger();
        const QString cgc = q.FieldByName(QStringLiteral("CGC")).AsString();
        // Numbers are right-aligned in 8 places and the name is padded or cut to exactly 22, so a
        // 30-character name loses its last 8 and the columns stay in line.
        const QString inicio = QStringLiteral("|%1|%2-%3|")
                                   .arg(pedido, 8)
                                   .arg(cliente, 8)
                                   .arg(q.FieldByName(QStringLiteral("NOME_FANTASIA")).AsString().leftJustified(22, u' ', true));
        auto situacao = [&](const char* letra) {
            // Captures by value, because a queued write runs after the loop has moved to other
            // orders and the window is gone.
            escreve([situacaoSql, tipo, letra, pedido] {
                Sql(situacaoSql).Bind("TIPO", tipo).Bind("SITUACAO", QString::fromLatin1(letra)).Bind("PEDIDO", pedido).Exec();
            });
        };
        // Reads the customer's latest block state from the database, where a block that is still
        // queued does not show; the set covers that case.
        const QString ultimo = Sql(QString::fromUtf8(kConsultaSefaz_UltimoBloqueio)).Bind("CLIENTE", cliente).Text();
        // A customer known to be blocked is not sent to the service again. The order still makes
        // the run count as blocked, but gets no new status and no occurrence.
        if (ultimo == QLatin1String("B") || bloqueadosAgora.contains(cliente)) {
            linha(inicio + QStringLiteral(" NAO CONSULTADO  |     SIM    |"), kVermelho);
            bloqueia(cliente);
            continue;
        }
        // Customers whose type is not J are marked H without asking the service, and no occurrence
        // is recorded for them.
        if (q.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != QLatin1String("J")) {
            situacao("H");
            linha(inicio + (faturamento ? QStringLiteral(" HABILITADO      |     NAO    |") : QStringLiteral(" HABILITADO      |     NÃO    |")),
                  kVerde);
            continue;
        }
        int resultado;
        try {
            resultado = sefaz->ConsultaCNPJ(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), cgc,
                                            q.FieldByName(QStringLiteral("UF")).AsString());
        } catch (const rtl::EAbort&) {
            // An abort has to end the whole run, so it is passed on before the general handler
            // below, which gives up on just the current order.
            throw;
        } catch (const std::exception&) {
            linha(QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), kVermelho);
            continue;
        }
        // Taken right after the call, since sefaz is shared by the whole loop and the next order
        // asks it again.
        const QString xml = sefaz->XMLCadastro.XML;
        // -1 without an answer's status means nothing was asked (no parameters, no connection,
        // an error text): not consulted, not exempt.
        if (resultado == -1 && sefaz->XMLCadastro.SituacaoRetorno.isEmpty()) resultado = 9;
        // Records the consultation with the customer, together with the reply as a file. Without a
        // reply both the file and its name are bound as null. The name is the CGC followed by day,
        // month and four-digit year without separators, then ".xml".
        auto ocorrencia = [&](const QString& historico) {
            const QVariant arquivo = xml.isEmpty() ? QVariant() : QVariant(xml);
            const QVariant nome = xml.isEmpty() ? QVariant()
                                                : QVariant(cgc + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
            escreve([cliente, historico, usuario, arquivo, nome] {
                Sql(QString::fromUtf8(kConsultaSefaz_Ocorrencia))
                    .Bind("CLIENTE", cliente).Bind("HISTORICO", historico).Bind("USUARIO", usuario)
                    .Bind("ARQUIVO", arquivo).Bind("NOME_ARQUIVO", nome).Exec();
            });
        };
        // 0 stands for enabled, 1 for blocked and -1 for exempt, which also gets status H.
        // Whatever else comes, including the 9 set above, is treated as not consulted.
        switch (resultado) {
        case 0:
            ocorrencia(kConsultaAutomatica);
            situacao("H");
            linha(inicio + QStringLiteral(" HABILITADO      |     NÃO    |"), kVerde);
            break;
        case 1:
            ocorrencia(kConsultaAutomatica);
            // The block record is separate from the occurrence; the status that follows belongs to
            // the order, not to the customer.
            escreve([cliente, usuario] {
                Sql(QString::fromUtf8(kConsultaSefaz_Bloqueio)).Bind("CLIENTE", cliente).Bind("USUARIO", usuario).Exec();
            });
            situacao("B");
            linha(inicio + QStringLiteral(" BLOQUEADO       |     SIM    |"), kVermelho);
            bloqueia(cliente);
            break;
        case -1:
            ocorrencia(kConsultaAutomatica);
            situacao("H");
            linha(inicio + QStringLiteral(" ISENTO          |     NÃO    |"), kVerde);
            break;
        default:
            ocorrencia(QStringLiteral("Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com "
                                      "conexão na Internet."));
            situacao("N");
            linha(inicio + (faturamento && resultado != 9 ? QStringLiteral(" NAO CONSULTADO |     NÃO     |")
                                                          : QStringLiteral(" NAO CONSULTADO  |     NÃO    |")),
                  kPreto);
            // Counts orders, not customers. Any value above 0 makes confere ask for a release by a
            // user with the right to give it.
            qtdeNaoConsultado += 1;
            break;
        }
        // Lets the window repaint between calls to the service, which otherwise hold up the
        // interface thread until the loop ends.
        if (isVisible()) QApplication::processEvents();
    }
    linha(kBorda, kPreto);
}

// Returns true when the release is confirmed with a password and false when the login is closed
// without connecting. A missing right does not return at all: semDireito shows a warning and
// aborts.
bool TF_ConsultaClienteSefaz::validarPedidosSemConsulta() {
    auto temDireito = [](const QString& usuario) {
        return Sql(QString::fromUtf8(kConsultaSefaz_LiberaSemSintegra)).Bind("USUARIO", usuario.trimmed()).Text() == QLatin1String("1");
    };
    auto semDireito = [] {
        MessageDlg(QStringLiteral("Usuário sem permissão para Liberar Romaneio"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    };
    const QString sessao = velmo::RetornaUsuario();
    // Checked before the login opens, so a session user without the right is turned away and
    // cannot borrow a colleague's password.
    if (!temDireito(sessao)) semDireito();
    // The guarded pointer turns null if the login is destroyed while it is shown, which keeps both
    // the test after ShowModal and the release below from touching a dead object.
    QPointer<TF_ExpedicaoLogin> login(Form::Create<TF_ExpedicaoLogin>(nullptr));
    rtl::ScopeExit libera{[&login] {
        if (login) login->Free();
    }};
    login->ShowModal();
    if (!login || !login->Conectou) return false;
    // The password confirmed may be another user's: that user needs the right too.
    const QString confirmou = login->Usuario->text().trimmed().toUpper();
    // Both names are compared trimmed and in upper case, so the session's own user, already
    // checked above, is not looked up a second time.
    if (confirmou != sessao.trimmed().toUpper() && !temDireito(confirmou)) semDireito();
    return true;
}

namespace {

// Returns normally when the operation may go on and leaves by an abort when it may not.
// antesDeRecusar may be empty; if set, it runs once before the abort.
void confere(TF_ConsultaClienteSefaz& tela, long long romaneio, const QString& acao, const std::function<void()>& antesDeRecusar) {
    auto recusa = [&antesDeRecusar] {
        if (antesDeRecusar) antesDeRecusar();
        rtl::Abort();
    };
    tela.gerenciaConsultaClienteSefaz(double(romaneio));
    // A blocked customer is tested first because no release is offered for it, even if other
    // orders could not be consulted.
    if (tela.bloqueado) {
        // Runs ahead of the message, so its work does not wait for the user to close the box.
        if (antesDeRecusar) antesDeRecusar();
        MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + QString::number(romaneio) +
                       QStringLiteral(") possui Cliente(s) Bloqueado(s). ") + u'\r' + tela.sMsg,
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    if (tela.qtdeNaoConsultado > 0) {
        if (MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para ") + acao +
                           u'?',
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            recusa();
        bool liberado = false;
        try {
            liberado = tela.validarPedidosSemConsulta();
        } catch (const rtl::EAbort&) {
            // An abort for a missing right is caught and turned into a refusal, so that
            // antesDeRecusar runs on this path too.
            recusa();
        }
        if (!liberado) recusa();
    }
}

TF_ConsultaClienteSefaz* criaTela(TF_ConsultaClienteSefaz::Geracao geracao) {
    if (geracao == TF_ConsultaClienteSefaz::Geracao::Faturamento) return Form::Create<TF_FaturamentoConsultaClienteSefaz>(nullptr);
    return Form::Create<TF_ExpedicaoNovoConsultaClienteSefaz>(nullptr);
}

}  // namespace

// Checks the whole romaneio. pedidosConsulta stays empty here, so the writes of the check have
// already been executed when a refusal is raised.
void ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao geracao, long long romaneio, const QString& acao,
                          const std::function<void()>& antesDeRecusar) {
    QPointer<TF_ConsultaClienteSefaz> tela(criaTela(geracao));
    // Frees the window on a normal return and on an abort alike, unless it has already been
    // destroyed.
    rtl::ScopeExit libera{[&tela] {
        if (tela) tela->Free();
    }};
    confere(*tela, romaneio, acao, antesDeRecusar);
}

// Checks just the orders listed and hands back the writes, to be run by the caller in the order
// given. An empty list needs no window and gives no writes. After a refusal the queue goes away
// with the window, so none of them is executed.
std::vector<std::function<void()>> ConfereClientesSefazPedidos(long long romaneio, const QString& pedidos, const QString& acao) {
    if (pedidos.isEmpty()) return {};
    QPointer<TF_ConsultaClienteSefaz> tela(criaTela(TF_ConsultaClienteSefaz::Geracao::Expedicao));
    rtl::ScopeExit libera{[&tela] {
        if (tela) tela->Free();
    }};
    // Must be set before confere, because it selects both the queries and the queueing in escreve.
    tela->pedidosConsulta = pedidos;
    confere(*tela, romaneio, acao, {});
    // The queue is moved into the result before the scope guard frees the window that owns it.
    return std::move(tela->escritas);
}

}  // namespace billing
