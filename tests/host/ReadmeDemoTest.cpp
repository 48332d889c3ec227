// The README's screen table against the demo: every key a row names is a key of the demo
// database, and every screen a row opens with `scripts/run` (the workspace) or `scripts/run tela
// NAME` opens through the host on a demo clone, in the company the row says, without an error.
// The screens opened from other screens are opened on their keys by their own tests.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixtures/TestDb.h"
#include "host/HostCore.h"

namespace readme_demo {

struct Linha {
    int numero;  // its line in README.md
    QString tela, abertura, chaves;
};

// The rows of the table under the header "| screen | what it is for | how to open it | demo keys |".
std::vector<Linha> linhasDaTabela() {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    std::vector<Linha> out;
    bool dentro = false;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        if (l.startsWith(QLatin1String("| screen | what it is for | how to open it | demo keys |"))) {
            dentro = true;
            ++i;  // the rule below the header
            continue;
        }
        if (!dentro) continue;
        if (!l.startsWith(u'|')) break;
        const QStringList c = l.split(u'|');
        if (c.size() < 6) continue;
        out.push_back({i + 1, c[1].trimmed(), c[3].trimmed(), c[4].trimmed()});
    }
    return out;
}

// The numbers of a keys cell that name demo rows: whole numbers of three digits or more standing
// on their own (not in a date, an address, a port, a decimal, a file or setting name in
// backticks, a title number like "SA-1001"); "A to B" and "A-B" name both ends.
std::set<QString> chavesCitadas(QString texto) {
    texto.remove(QRegularExpression(QStringLiteral("`[^`]*`")));
    static const QRegularExpression numero(QStringLiteral("(?<![\\w.:/,\\-])(\\d{3,})(?![\\w.:/,%]|-[A-Za-z]|\\s*(?:cm|dias?|days?|minutes?|available|cartons)\\b)"));
    std::set<QString> out;
    for (auto m = numero.globalMatch(texto); m.hasNext();) out.insert(m.next().captured(1));
    return out;
}

std::string executa(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
    PQclear(r);
    return v;
}

// Of the numbers given, those that are the value of a key, code or number column (sequencial_,
// id_, codigo_, numero_, conta ...) of some table of the demo.
std::set<QString> chavesDoDemo(PGconn* c, const std::set<QString>& numeros) {
    QStringList lista;
    for (const QString& n : numeros) lista << n;  // digits only
    executa(c, "CREATE TEMP TABLE readme_numero AS SELECT unnest(string_to_array('" + lista.join(u',').toStdString() +
                 "', ',')) AS valor; CREATE TEMP TABLE readme_chave (valor text PRIMARY KEY)");
    executa(c, R"SQL(
DO $$
DECLARE
  c record;
  v text[] := (SELECT array_agg(valor) FROM readme_numero);
BEGIN
  FOR c IN
    SELECT k.table_schema, k.table_name, k.column_name
      FROM information_schema.columns k
      JOIN information_schema.tables t ON t.table_schema = k.table_schema AND t.table_name = k.table_name
     WHERE k.table_schema LIKE 'velmo%' AND t.table_type = 'BASE TABLE'
       AND k.data_type IN ('numeric', 'integer', 'bigint', 'smallint', 'character varying')
       AND k.column_name ~ '(^|_)(sequencial|id|codigo|numero|nota|cod|chave|serie|api|layout|conta|pedido|romaneio|titulo)(_|$)'
  LOOP
    -- a text key counts by its last run of digits too ("NF 88190")
    EXECUTE format('INSERT INTO readme_chave SELECT DISTINCT x.v FROM (SELECT CAST(%I AS text) AS t FROM %I.%I) y '
                   'CROSS JOIN LATERAL (VALUES (y.t), (substring(y.t FROM ''([0-9]+)$''))) x (v) WHERE x.v = ANY ($1) '
                   'ON CONFLICT DO NOTHING', c.column_name, c.table_schema, c.table_name) USING v;
  END LOOP;
END $$)SQL");
    std::set<QString> out;
    PGresult* r = PQexec(c, "SELECT valor FROM readme_chave");
    for (int i = 0; i < PQntuples(r); ++i) out.insert(QString::fromUtf8(PQgetvalue(r, i, 0)));
    PQclear(r);
    executa(c, "DROP TABLE readme_numero; DROP TABLE readme_chave");
    return out;
}

// While a screen is up: a message or the error form is read and answered, a question for a key
// takes the key offered, and the first other window shown is closed once it stands.
class Fechador {
public:
    Fechador() {
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, [this] { responde(); });
        timer_.start();
    }
    QStringList erros, mensagens;
    QString aberta;  // the class of the window shown

private:
    void responde() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* m = qobject_cast<QMessageBox*>(w)) {
                mensagens << m->text();
                if (m->defaultButton()) m->defaultButton()->click();
                else if (!m->buttons().isEmpty()) m->buttons().first()->click();
                return;
            }
            if (auto* q = qobject_cast<QInputDialog*>(w)) {  // a screen asking its key takes the one offered
                q->accept();
                return;
            }
            if (w->objectName() == QLatin1String("F_Erro")) {
                QString texto;
                if (auto* p = w->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))) texto = p->toPlainText();
                else if (auto* t = w->findChild<QTextEdit*>(QStringLiteral("Memo1"))) texto = t->toPlainText();
                erros << texto;
                if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))) ok->click();
                else w->close();
                return;
            }
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
            if (aberta.isEmpty()) aberta = QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->close();
            return;
        }
    }
    QTimer timer_;
};

// The screens a row opens on its own: (company, screen name; empty for the workspace).
std::vector<std::pair<int, QString>> aberturas(const QString& celula) {
    std::vector<std::pair<int, QString>> out;
    static const QRegularExpression run(QStringLiteral("`(?:ClientName=\\S+ )?(?:VELMO_EMPRESA=(\\d+) )?scripts/run(?: tela (\\w+))?`"));
    for (auto m = run.globalMatch(celula); m.hasNext();) {
        const auto x = m.next();
        out.push_back({x.captured(1).isEmpty() ? 1 : x.captured(1).toInt(), x.captured(2)});
    }
    return out;
}

}  // namespace readme_demo

using namespace readme_demo;

TEST(ReadmeDemo, EveryKeyOfTheScreenTableIsInTheDemoAndEveryScreenItRunsOpens) {
    const std::vector<Linha> linhas = linhasDaTabela();
    ASSERT_GE(linhas.size(), 30u) << "README.md has no screen table";
    const std::string nome = "t_readme_demo_" + std::to_string(getpid());
    testdb::createClone(nome, true);
    std::string sessao = testdb::conninfo();
    sessao.replace(sessao.find("dbname="), std::string::npos, "dbname=" + nome);
    PGconn* conn = PQconnectdb(sessao.c_str());
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);

    std::set<QString> todas;
    for (const Linha& l : linhas)
        for (const QString& k : chavesCitadas(l.chaves)) todas.insert(k);
    ASSERT_GT(todas.size(), 100u);
    const std::set<QString> doDemo = chavesDoDemo(conn, todas);
    for (const Linha& l : linhas) {
        QStringList faltam;
        for (const QString& k : chavesCitadas(l.chaves))
            if (!doDemo.count(k)) faltam << k;
        EXPECT_TRUE(faltam.isEmpty()) << "README.md line " << l.numero << " (" << l.tela.toStdString()
                                      << ") names keys the demo does not have: " << faltam.join(QStringLiteral(", ")).toStdString();
    }

    host::Library lib(VELMO_LIBRARY_PATH);
    int abertas = 0;
    for (const Linha& l : linhas)
        for (const auto& [empresa, tela] : aberturas(l.abertura)) {
            SCOPED_TRACE("README.md line " + std::to_string(l.numero) + ": company " + std::to_string(empresa) + " " +
                         (tela.isEmpty() ? std::string("workspace") : tela.toStdString()));
            host::writeSession(conn, 1, empresa);
            lib.DBSync(conn);
            Fechador f;
            if (tela.isEmpty()) {
                EXPECT_TRUE(lib.executaFaturamento(true));
            } else {
                EXPECT_EQ(lib.abreTela(tela.toUtf8().constData()), 0);
            }
            // the screen the row names, or the workspace
            const QString classe = tela.isEmpty() ? QStringLiteral("TF_Faturamento") : tela;
            EXPECT_TRUE(f.aberta == classe || f.aberta.endsWith(QStringLiteral("::") + classe))
                << "shown: " << f.aberta.toStdString() << "; messages: " << f.mensagens.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(f.erros.isEmpty()) << f.erros.join(QLatin1Char('|')).toStdString();
            for (const QString& m : f.mensagens)
                EXPECT_FALSE(m.contains(QLatin1String("ERROR:")) || m.contains(QLatin1String("syntax error"))) << m.toStdString();
            ++abertas;
        }
    EXPECT_GE(abertas, 15);
    lib.LibExit();
    PQfinish(conn);
    testdb::dropClone(nome);
}
