// Times the queueing of 10 and of 1,000 notifications of three attachments each through the
// queue's writer, beside the bare inserts of the same rows on the same connection, and counts the
// writer's statements per notification. Works on a scratch database cloned from the migrations'
// template; VELMO_BENCH_DSN names another database.
// Goal: a constant number of statements per notification, near the bare inserts' time.
#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "integrations/U_Notify.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Declared before everything that uses the database, so it is destroyed last, after the
    // connection has been closed by hand below.
    bench::OwnDatabase banco("velmo_bench_notificacao", "notificacao");
    PGconn* conn = bench::connect(banco.dsn(), "notificacao");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    // Both sides write notifications of process 1, so its row has to be there first; a row the
    // template already brings is kept.
    bench::mustRun(conn,
                   "INSERT INTO velmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
                   "VALUES (1, 'Bench', 'bench@frigorifico.com.br') ON CONFLICT DO NOTHING",
                   "notificacao");
    // The process id in the name keeps runs going on at the same time out of each other's files.
    const QString pasta = QDir::temp().filePath(QStringLiteral("bench_notificacao_%1").arg(getpid()));
    QDir().mkpath(pasta);
    // With three files of this size, each notification carries 60,000 bytes of attachments.
    const QByteArray conteudo(20000, 'x');
    QStringList arquivos;
    for (const char* nome : {"boleto.pdf", "nota.xml", "danfe.pdf"}) {
        arquivos << pasta + u'/' + QString::fromLatin1(nome);
        QFile f(arquivos.back());
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
    }

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    int rc = 0;
    {
        auto* tela = platform::ui::Form::Create<integrations::TF_Notify>(nullptr);
        for (int n : {10, 1000}) {
            // This vector owns the notifications, while the list handed to the writer holds plain
            // pointers to them, so it has to outlive the call. Both are made anew for each size.
            std::vector<std::unique_ptr<integrations::TNotificacoes>> lista;
            integrations::ListaNotificacoes l;
            for (int i = 0; i < n; ++i) {
                auto x = std::make_unique<integrations::TNotificacoes>();
                x->chave = i;
                x->tabela = QStringLiteral("VELMO_FIN.TITULO_RECEBER");
                x->remetente = QStringLiteral("bench@frigorifico.com.br");
                x->destinatario = QStringLiteral("cliente@mercado.com.br");
                x->assunto = QStringLiteral("Boleto de <CLIENTE_RAZAO_SOCIAL>");
                x->mensagem = QStringLiteral("Segue <LISTA_ANEXO>.");
                x->idProcesso = 1;
                x->codigoEmpresa = 1;
                x->Entidade.idEntidade = i;
                // Supplies the text for the placeholder used in the subject above; the two
                // spellings have to match.
                x->Entidade.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Cliente %1").arg(i));
                x->Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
                for (const QString& a : arquivos) {
                    auto anexo = std::make_unique<integrations::TAnexo>();
                    anexo->caminhoArquivo = a;
                    x->ListaAnexos.emplace_back(QFileInfo(a).fileName(), std::move(anexo));
                }
                // The pointer is taken before ownership moves. Moving a unique_ptr leaves the
                // object where it is, so the pointer stays good even when the vector grows.
                l.emplace_back(QString::number(i), x.get());
                lista.push_back(std::move(x));
            }
            // Counting and timing start here, after the notifications have been built, so that
            // work is in neither figure.
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            // A failure is kept for the exit code, and the run still goes on to print its times.
            if (!tela->notificar(l)) rc = 1;
            auto t1 = Clock::now();
            const double porNotificacao = bench::seconds(t0, t1) * 1000 / n;
            const double instrucoes = double(db.log().count() - antes) / n;
            // The same rows by bare inserts: one transaction per notification, the files read.
            const char* params[3];
            auto t2 = Clock::now();
            for (int i = 0; i < n; ++i) {
                // One transaction per notification makes the bare side pay a commit each time; a
                // single one around the whole loop would be far cheaper and no fair measure. With
                // the insert, three attachments and the commit, it sends six statements per
                // notification, a yardstick for the writer's count.
                PQclear(PQexec(conn, "BEGIN"));
                // RETURNING hands back the new key in the same round trip, ready for the
                // attachments.
                PGresult* r = PQexec(conn,
                                     "INSERT INTO velmo.notificacao (id_notificacao, id_processo_notificacao, data, tipo, remetente, destinatario, "
                                     "tabela, chave, codigo_empresa, assunto, mensagem, enviada) VALUES (nextval('velmo.sq_notificacao'), 1, "
                                     "now(), 'E', 'bench@frigorifico.com.br', 'cliente@mercado.com.br', 'VELMO_FIN.TITULO_RECEBER', '1', 1, "
                                     "'Boleto', 'Segue', 0) RETURNING id_notificacao");
                // Copied into a string because PQclear frees the memory PQgetvalue points to.
                const std::string id = PQgetvalue(r, 0, 0);
                PQclear(r);
                for (const QString& a : arquivos) {
                    // Opened and read again for each notification, inside the timed part: 3,000
                    // reads at 1,000 notifications.
                    QFile f(a);
                    f.open(QIODevice::ReadOnly);
                    const QByteArray b = f.readAll();
                    const std::string nome = QFileInfo(a).fileName().toStdString();
                    params[0] = id.c_str();
                    params[1] = nome.c_str();
                    params[2] = b.constData();
                    // Format 1 sends the file as raw binary with its length, so it needs no
                    // escaping and may contain zero bytes. The two text parameters end at their
                    // terminator, and libpq ignores their lengths.
                    const int tamanhos[3] = {0, 0, int(b.size())}, formatos[3] = {0, 0, 1};
                    PQclear(PQexecParams(conn,
                                         "INSERT INTO velmo.notificacao_anexo (id_notificacao_anexo, id_notificacao, nome_arquivo, arquivo) "
                                         "VALUES (nextval('velmo.sq_notificacao_anexo'), CAST($1 AS numeric), $2, $3)",
                                         3, nullptr, params, tamanhos, formatos, 0));
                }
                PQclear(PQexec(conn, "COMMIT"));
            }
            auto t3 = Clock::now();
            const double nu = bench::seconds(t2, t3) * 1000 / n;
            // Both times are averages per notification, so the lines for 10 and 1,000 compare
            // directly; 3 ms against 2 ms prints a ratio of 1.50.
            std::printf("%d notifications of 3 attachments: %.3f ms per notification, bare inserts %.3f ms, %.1f statements per notification; "
                        "ratio %.2f (ours/bare inserts)\n",
                        n, porNotificacao, nu, instrucoes, porNotificacao / nu);
        }
        tela->Free();
    }
    QDir(pasta).removeRecursively();
    // The form is already gone, and the database object is closed before the connection it was
    // given.
    db.close();
    PQfinish(conn);
    return rc;
}
