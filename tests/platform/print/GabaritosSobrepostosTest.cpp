// Every golden page of the tree read back: a figure (a value, a quantity, a weight, a rate) that a
// later text covers prints with a digit missing, a wrong number on the paper. A covered label or
// blank is the form's own business and stays recorded in its page.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

struct Pedaco {
    int deslocamento;
    QString texto;
};

// The calls of one page whose text is a figure and lost a digit under a later call, as
// "L021 C119 \"10.692,80\" por L021 C132".
QStringList algarismosCobertos(const QString& pagina) {
    static const QRegularExpression corrida(QStringLiteral(R"re(^(L\d{3} C\d{3})(?:\+(\d+))? \S+ "(.*)"$)re"));
    static const QRegularExpression coberto(QStringLiteral(R"re(^! sobreposto (L\d{3} C\d{3})(?:\+(\d+))? "(.*)" (por \S+ \S+)$)re"));
    static const QRegularExpression numero(QStringLiteral(R"re(^[-+]?[\d.,]*\d[\d.,]*%?$)re"));
    static const QRegularExpression algarismo(QStringLiteral(R"re(\d)re"));
    QMap<QString, std::vector<Pedaco>> pedacos;
    std::vector<std::pair<QString, QString>> perdas;  // call, "por ..."
    for (const QString& linha : pagina.split(QLatin1Char('\n'))) {
        if (const auto m = corrida.match(linha); m.hasMatch()) {
            pedacos[m.captured(1)].push_back({m.captured(2).toInt(), m.captured(3)});
        } else if (const auto m = coberto.match(linha); m.hasMatch()) {
            pedacos[m.captured(1)].push_back({m.captured(2).toInt(), m.captured(3)});
            if (m.captured(3).contains(algarismo)) perdas.emplace_back(m.captured(1), m.captured(4));
        }
    }
    QStringList achados;
    QSet<QString> vistos;
    for (const auto& [chamada, por] : perdas) {
        QString texto;
        for (const Pedaco& p : pedacos[chamada]) {
            if (texto.size() < p.deslocamento + p.texto.size()) texto.resize(p.deslocamento + p.texto.size(), QLatin1Char(' '));
            texto.replace(p.deslocamento, p.texto.size(), p.texto);
        }
        const QString achado = QStringLiteral("%1 \"%2\" %3").arg(chamada, texto.trimmed(), por);
        if (numero.match(texto.trimmed()).hasMatch() && !vistos.contains(achado)) {
            vistos.insert(achado);
            achados << achado;
        }
    }
    return achados;
}

}  // namespace

TEST(Gabaritos, NenhumAlgarismoDeNumeroCoberto) {
    // Fields whose positions still put a figure under the next field ("page: column por column"):
    // each waits for its own move; one mended leaves this list, and a new one is not let in.
    static const QSet<QString> pendentes = {
        QStringLiteral("nota_saida/continuo.dump: C087 por C093"),
        QStringLiteral("nota_saida/dastrova.dump: C094 por C105"),
        QStringLiteral("nota_saida/dastrova_novo.dump: C089 por C096"),
        QStringLiteral("nota_saida/dastrova_novo.dump: C094 por C105"),
        QStringLiteral("nota_saida/gantrelo.dump: C098 por C104"),
        QStringLiteral("nota_saida/meskor.dump: C014 por C005"),
        QStringLiteral("nota_saida/meskor.dump: C032 por C005"),
        QStringLiteral("nota_saida/palvint_quimica.dump: C011 por C002"),
        QStringLiteral("nota_saida/palvint_quimica.dump: C011 por C016"),
        QStringLiteral("nota_saida/pelvorn.dump: C098 por C104"),
    };
    static const QRegularExpression colunas(QStringLiteral(R"re(^L\d{3} (C\d{3}) ".*" por L\d{3} (C\d{3})$)re"));
    const QString raiz = QStringLiteral(VELMO_SOURCE_DIR "/tests/golden");
    QStringList falhas;
    int paginas = 0;
    for (QDirIterator it(raiz, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString caminho = it.next();
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        const QString conteudo = QString::fromUtf8(f.readAll());
        if (!conteudo.contains(QLatin1String("== pagina"))) continue;
        const QString nome = caminho.mid(raiz.size() + 1);
        for (const QString& pagina : conteudo.split(QStringLiteral("== pagina"), Qt::SkipEmptyParts)) {
            ++paginas;
            for (const QString& achado : algarismosCobertos(pagina)) {
                const auto m = colunas.match(achado);
                const QString campo = nome + QStringLiteral(": ") + m.captured(1) + QStringLiteral(" por ") + m.captured(2);
                if (!pendentes.contains(campo)) falhas << nome + QStringLiteral(": ") + achado;
            }
        }
    }
    EXPECT_GT(paginas, 0);
    falhas.removeDuplicates();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}
