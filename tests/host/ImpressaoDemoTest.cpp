// Every print routine the library builds, run as `velmo-host print` runs it on the demo
// database, with every printer a file: each prints or refuses with a message on screen, and
// none takes the host down.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/PdfTexto.h"
#include "fixtures/TestDb.h"
#include "library/U_Impressao_Tabela.h"
#include "fixtures/FakeCups.h"
#include "host/HostCore.h"

namespace {

struct Exportada {
    const char* nome;
    const char* tipo;
};

#define VELMO_LINHA_TESTE(nome, forma, tipo, rotina) {#nome, #tipo},
#define VELMO_SEM_LINHA_TESTE(nome, forma, tipo)
const Exportada kExportadas[] = {VELMO_TABELA_IMPRESSAO(VELMO_LINHA_TESTE, VELMO_SEM_LINHA_TESTE)};

std::string valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// Answers, while a routine runs, whatever the library shows: its set-up is confirmed, a preview
// prints, the print dialog prints to a file of the folder, and a message or the error form is read
// and closed.
class Respondedor {
public:
    explicit Respondedor(QString pdf) : pdf_(std::move(pdf)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { responde(); });
        timer_.start();
    }
    QStringList mensagens;

private:
    void responde() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (w->objectName() == QLatin1String("SetupImpressora")) {
                if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("B_OK"))) ok->click();
            } else if (w->objectName() == QLatin1String("PreviewImpressora")) {
                // A form that opens in its preview prints from there when it lets the user, then
                // the preview is closed.
                auto* imprime = w->findChild<QAbstractButton*>(QStringLiteral("B_Imprime"));
                if (imprime && imprime->isEnabled()) imprime->click();
                if (auto* sai = w->findChild<QAbstractButton*>(QStringLiteral("B_Sair"))) sai->click();
            } else if (auto* d = qobject_cast<QPrintDialog*>(w)) {
                for (QLineEdit* e : d->findChildren<QLineEdit*>())
                    if (e->text().endsWith(QLatin1String(".pdf")) || e->text().startsWith(u'/')) e->setText(pdf_);
                d->accept();
            } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
                mensagens << m->text();
                if (m->defaultButton()) m->defaultButton()->click();
                else if (!m->buttons().isEmpty()) m->buttons().first()->click();
            } else if (w->objectName() == QLatin1String("F_Erro")) {
                QString texto;
                if (auto* p = w->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))) texto = p->toPlainText();
                else if (auto* t = w->findChild<QTextEdit*>(QStringLiteral("Memo1"))) texto = t->toPlainText();
                mensagens << texto;
                if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))) ok->click();
            }
        }
    }
    QString pdf_;
    QTimer timer_;
};

qint64 tamanhos(const QDir& pasta) {
    qint64 total = 0;
    for (const QFileInfo& f : pasta.entryInfoList(QDir::Files)) total += f.size();
    return total;
}

// What the printers of the folder received past the sizes they had.
QString recebido(const QDir& pasta, const QMap<QString, qint64>& antes) {
    QString texto;
    for (const QFileInfo& f : pasta.entryInfoList(QDir::Files)) {
        QFile arquivo(f.filePath());
        if (!arquivo.open(QIODevice::ReadOnly)) continue;
        arquivo.seek(antes.value(f.fileName(), 0));
        texto += QString::fromLatin1(arquivo.readAll());
    }
    return texto;
}

QMap<QString, qint64> tamanhosPorArquivo(const QDir& pasta) {
    QMap<QString, qint64> t;
    for (const QFileInfo& f : pasta.entryInfoList(QDir::Files)) t.insert(f.fileName(), f.size());
    return t;
}

}  // namespace

TEST(ImpressaoDemo, CadaRotinaConstruidaImprimeOuRecusaComMensagemPeloHost) {
    const std::string nome = "t_impressao_demo_" + std::to_string(getpid());
    testdb::createClone(nome, true);
    std::string sessao = testdb::conninfo();
    sessao.replace(sessao.find("dbname="), std::string::npos, "dbname=" + nome);
    PGconn* conn = PQconnectdb(sessao.c_str());
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);

    QTemporaryDir pasta;
    QCoreApplication::setOrganizationName(QStringLiteral("velmo-teste"));
    QCoreApplication::setApplicationName(QStringLiteral("impressao-demo"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
    QDir saidas(pasta.filePath(QStringLiteral("impressoras")));
    QDir().mkpath(saidas.path());
    {
        QSettings s;
        s.clear();
        // Every printer and port the routines name is a file of the folder.
        for (const char* p : {"Epson", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "COM1", "PRN"})
            s.setValue(QStringLiteral("Impressao/Destinos/") + QString::fromLatin1(p),
                       saidas.filePath(QString::fromLatin1(p) + QStringLiteral(".prn")));
    }

    host::writeSession(conn, 1, 1);
    host::Library lib(VELMO_LIBRARY_PATH);
    lib.DBSync(conn);
    const std::string nota = valor(conn, "SELECT CAST(min(sequencial_nota_saida) AS text) FROM velmo_mat.nota_saida "
                                         "WHERE codigo_empresa = 1 AND situacao IN ('G', 'I')");
    ASSERT_FALSE(nota.empty());
    // A page of the note carries its customer's name (its first word, as every form prints it).
    const QString cliente = QString::fromStdString(valor(conn, "SELECT split_part(c.razao_social, ' ', 1) FROM velmo_mat.nota_saida n "
                                                               "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
                                                               "WHERE n.sequencial_nota_saida = " + nota));
    ASSERT_GE(cliente.size(), 4);
    // The return-note routines take a return of the demo, not yet printed, on its own key.
    const std::string devolucao = valor(conn, "SELECT CAST(min(id_devolucao_cliente) AS text) FROM velmo_ven.devolucao_cliente "
                                              "WHERE situacao IS NULL");
    ASSERT_FALSE(devolucao.empty());
    // The stand-alone routines take a hand-made note of the demo.
    const std::string avulsa = valor(conn, "SELECT CAST(min(sequencial_nota_saida) AS text) FROM velmo_mat.nota_saida "
                                           "WHERE origem = 'M' AND codigo_empresa = 4");
    ASSERT_FALSE(avulsa.empty());
    QString clienteAvulsa = QString::fromStdString(valor(conn, "SELECT split_part(e.nome, ' ', 1) FROM velmo_mat.nota_saida n "
                                                               "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
                                                               "JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "
                                                               "WHERE n.sequencial_nota_saida = " + avulsa))
                                .normalized(QString::NormalizationForm_D);
    clienteAvulsa.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    // The dot-matrix page carries the name without its accents.
    QString clienteDevolucao = QString::fromStdString(valor(conn, "SELECT split_part(e.nome, ' ', 1) FROM velmo_ven.devolucao_cliente d "
                                                                        "JOIN velmo_fin.cliente c ON c.codigo_cliente = d.codigo_cliente "
                                                                        "JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "
                                                                        "WHERE d.id_devolucao_cliente = " + devolucao))
                                   .normalized(QString::NormalizationForm_D);
    clienteDevolucao.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    int impressas = 0;
    std::string bruta;  // a routine that sent its job to a printer of the settings
    for (const Exportada& e : kExportadas) {
        SCOPED_TRACE(e.nome);
        // Each routine meets the note as billing left it, not as the routine before printed it.
        valor(conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = " + nota + " RETURNING 1");
        const bool porDevolucao = std::string(e.tipo) == "NotaDevolucao";
        const bool porAvulsa = std::string(e.tipo) == "NotaAvulsa";
        if (porDevolucao)
            valor(conn, "UPDATE velmo_ven.devolucao_cliente SET situacao = NULL WHERE id_devolucao_cliente = " + devolucao + " RETURNING 1");
        if (porAvulsa)
            valor(conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = " + avulsa + " RETURNING 1");
        const QString pdf = pasta.filePath(QString::fromLatin1(e.nome) + QStringLiteral(".pdf"));
        Respondedor respostas(pdf);
        const qint64 antes = tamanhos(saidas);
        const auto porArquivo = tamanhosPorArquivo(saidas);
        const int rc = lib.imprimeNotas(e.nome, {porDevolucao ? devolucao : porAvulsa ? avulsa : nota});
        const bool saiu = tamanhos(saidas) > antes || QFileInfo::exists(pdf);
        if (rc == 0) {
            // A routine that ran to its end sent the note's page to the printer or the file chosen.
            EXPECT_TRUE(saiu) << "ended without a page and without a message";
            QString pagina = (recebido(saidas, porArquivo) + (QFileInfo::exists(pdf) ? testpdf::textoDoPdf(pdf) : QString()))
                                 .normalized(QString::NormalizationForm_D);
            // A text form in the printer's code page keeps the accents the page grid drops.
            pagina.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
            const QString deQuem = porDevolucao ? clienteDevolucao : porAvulsa ? clienteAvulsa : cliente;
            EXPECT_TRUE(!saiu || pagina.contains(deQuem, Qt::CaseInsensitive))
                << "the page does not name the note's customer " << deQuem.toStdString() << ":\n" << pagina.left(2000).toStdString();
            if (saiu) ++impressas;
            if (bruta.empty() && tamanhos(saidas) > antes) bruta = e.nome;
        } else {
            EXPECT_EQ(rc, 1);
            ASSERT_FALSE(respostas.mensagens.isEmpty()) << "refused without a message";
        }
        for (const QString& m : respostas.mensagens) {
            // No raw server text reaches the clerk.
            EXPECT_FALSE(m.contains(QLatin1String("ERROR:")) || m.contains(QLatin1String("syntax error"))) << m.toStdString();
        }
        if (std::string(e.tipo) == "NotaSaida" || porDevolucao || porAvulsa) {
            EXPECT_EQ(rc, 0) << respostas.mensagens.join(QLatin1Char('|')).toStdString();
        }
        std::printf("%s: %d%s %s\n", e.nome, rc, saiu ? " printed" : "", respostas.mensagens.join(QLatin1Char('|')).toUtf8().constData());
    }
    EXPECT_GT(impressas, 0);

    // The forms of each item's reverse CFOP print their own demo returns, whose items reach their
    // order: two sheets, the customer on each, the return marked.
    for (const auto& [exportacao, id] : {std::pair{"ex_impressao_nota_devolucao_brinmora", "34801"},
                                         std::pair{"ex_impressao_nota_devolucao_caltrevo", "34802"}}) {
        SCOPED_TRACE(exportacao);
        QString quem = QString::fromStdString(valor(conn, std::string("SELECT split_part(e.nome, ' ', 1) FROM velmo_ven.devolucao_cliente d "
                                                                      "JOIN velmo_fin.cliente c ON c.codigo_cliente = d.codigo_cliente "
                                                                      "JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "
                                                                      "WHERE d.id_devolucao_cliente = ") + id))
                           .normalized(QString::NormalizationForm_D);
        quem.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
        ASSERT_GE(quem.size(), 4);
        const auto porArquivo = tamanhosPorArquivo(saidas);
        const QString pdf = pasta.filePath(QString::fromLatin1(exportacao) + QStringLiteral("_demo.pdf"));
        Respondedor respostas(pdf);
        EXPECT_EQ(lib.imprimeNotas(exportacao, {id}), 0) << respostas.mensagens.join(QLatin1Char('|')).toStdString();
        const QString pagina = recebido(saidas, porArquivo) + (QFileInfo::exists(pdf) ? testpdf::textoDoPdf(pdf) : QString());
        EXPECT_TRUE(pagina.contains(quem, Qt::CaseInsensitive) && pagina.contains(QStringLiteral("02 / 02")))
            << pagina.left(3000).toStdString();
        EXPECT_EQ(valor(conn, std::string("SELECT situacao FROM velmo_ven.devolucao_cliente WHERE id_devolucao_cliente = ") + id), "I");
    }

    // A queue of the print system that refuses the job: the clerk reads why, the host says so
    // by its exit code, and the note keeps its number and mark; taken, they are set.
    ASSERT_FALSE(bruta.empty()) << "no routine printed to a printer of the settings";
    const std::string estado = "SELECT situacao || '/' || COALESCE(CAST(nota_saida AS text), '') FROM velmo_mat.nota_saida "
                               "WHERE sequencial_nota_saida = " + nota;
    valor(conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = " + nota + " RETURNING 1");
    const std::string antes = valor(conn, estado);
    {
        fakes::FakeCups cups;
        // Every printer and port the routine may name is the print system's queue.
        for (const char* p : {"Epson", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "COM1", "PRN"})
            QSettings().setValue(QStringLiteral("Impressao/Destinos/") + QString::fromLatin1(p), QStringLiteral("EPSON_FX"));
        cups.Recusa("fila parada");
        Respondedor respostas(pasta.filePath(QStringLiteral("recusa.pdf")));
        EXPECT_EQ(lib.imprimeNotas(bruta.c_str(), {nota}), 1) << bruta;
        EXPECT_TRUE(respostas.mensagens.join(QLatin1Char('|')).contains(QStringLiteral("não aceitou o trabalho")))
            << respostas.mensagens.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(valor(conn, estado), antes);
        cups.Aceita();
        EXPECT_EQ(lib.imprimeNotas(bruta.c_str(), {nota}), 0);
        EXPECT_EQ(valor(conn, estado).substr(0, 2), "I/");
        EXPECT_EQ(cups.Pedidos().size(), 2u);
    }
    // A routine this build does not have, and a key that is no number.
    EXPECT_EQ(lib.imprimeNotas("ex_impressao_nota_avulsa_fenstra", {nota}), 3);
    EXPECT_EQ(lib.imprimeNotas("ex_impressao_nota_saida_nurvesta", {"12x"}), 2);
    lib.LibExit();
    PQfinish(conn);
    testdb::dropClone(nome);
}
