#include "loads/U_Faturamento_Detalhe_Romaneio_Pesos.h"

#include <QDir>
#include <QFile>

#include <functional>

#include "loads/U_Faturamento_Detalhe_Romaneio_Itens_SQL.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Itens.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"

namespace loads {

using platform::db::Sql;

namespace {

QString sqlPesos(const char* sql) { return QString::fromUtf8(sql); }

// 1-based positions, trimmed.
QString corta(const QString& linha, int posicao, int largura) { return linha.mid(posicao - 1, largura).trimmed(); }

[[noreturn]] void falha(const QString& arquivo, int linha, const QString& motivo) {
    throw rtl::Exception(QStringLiteral("Arquivo: (%1) linha %2: %3. Nenhum peso foi importado.").arg(arquivo).arg(linha).arg(motivo));
}

// A number with "," as decimal and "." as thousands separator, in the database's notation.
QString numero(const QString& campo, const QString& nome, const QString& arquivo, int linha) {
    QString t = campo;
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    t.toDouble(&ok);
    if (!ok || t.isEmpty() || t.contains(u'e', Qt::CaseInsensitive) || t.startsWith(u'+'))
        falha(arquivo, linha, QStringLiteral("%1 inválido (\"%2\")").arg(nome, campo));
    return t;
}

int inteiro(const QString& campo, const QString& nome, const QString& arquivo, int linha) {
    bool ok = false;
    const int v = campo.toInt(&ok);
    if (!ok) falha(arquivo, linha, QStringLiteral("%1 inválido (\"%2\")").arg(nome, campo));
    return v;
}

// A text array literal for a bound parameter.
QString lista(const std::vector<CaixaPesada>& caixas, const std::function<QString(const CaixaPesada&)>& valor) {
    QStringList itens;
    for (const auto& c : caixas) {
        QString v = valor(c);
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        itens << u'"' + v + u'"';
    }
    return u'{' + itens.join(u',') + u'}';
}

}  // namespace

CaixaPesada LeCaixaPesada(const QString& t, const QString& arquivo, int linha) {
    CaixaPesada c;
    c.linha = linha;
    c.pedido = corta(t, 1, 6);
    inteiro(c.pedido, QStringLiteral("pedido"), arquivo, linha);
    const QString caixa1 = corta(t, 8, 8), caixa2 = corta(t, 17, 3);
    c.produto = corta(t, 29, 4);
    const int produto = inteiro(c.produto, QStringLiteral("produto"), arquivo, linha);
    const QString pesoCampo = corta(t, 39, 8);
    c.peso = numero(pesoCampo, QStringLiteral("peso"), arquivo, linha);
    c.pesoEmbalagem = numero(corta(t, 48, 7), QStringLiteral("peso da embalagem"), arquivo, linha);
    c.quantidade = numero(corta(t, 56, 3), QStringLiteral("quantidade"), arquivo, linha);
    const QString ano = corta(t, 63, 4), mes = corta(t, 67, 2), dia = corta(t, 69, 2);
    const QDate data(inteiro(ano, QStringLiteral("ano"), arquivo, linha), inteiro(mes, QStringLiteral("mês"), arquivo, linha),
                     inteiro(dia, QStringLiteral("dia"), arquivo, linha));
    const QTime hora(inteiro(corta(t, 72, 2), QStringLiteral("hora"), arquivo, linha),
                     inteiro(corta(t, 74, 2), QStringLiteral("minuto"), arquivo, linha), 0);
    if (!data.isValid() || !hora.isValid()) falha(arquivo, linha, QStringLiteral("data de produção inexistente"));
    c.producao = QDateTime(data, hora);
    if (caixa1 != QLatin1String("00000000")) {
        c.numeroCaixa = caixa1 + caixa2;
    } else {
        // Grams with seven digits; the box number keeps the first six.
        const long long gramas = std::llround(c.peso.toDouble() * 1000);
        c.numeroCaixa = QStringLiteral("9") + QStringLiteral("%1").arg(produto, 4, 10, QLatin1Char('0')) +
                        QStringLiteral("%1").arg(gramas, 7, 10, QLatin1Char('0')).left(6);
    }
    c.idLote = c.numeroCaixa + QStringLiteral("000000000") + c.produto + pesoCampo.mid(0, 4) + pesoCampo.mid(5, 3) +
               QStringLiteral("0") + ano.right(2) + mes + dia;
    return c;
}

std::vector<CaixaPesada> LeArquivoPesos(const QByteArray& conteudo, const QString& arquivo) {
    std::vector<CaixaPesada> caixas;
    const QList<QByteArray> linhas = conteudo.split('\n');
    for (int i = 0; i < linhas.size(); ++i) {
        QString t = QString::fromLatin1(linhas[i]);
        if (t.endsWith(u'\r')) t.chop(1);
        if (t.trimmed().isEmpty()) continue;
        caixas.push_back(LeCaixaPesada(t, arquivo, i + 1));
    }
    return caixas;
}

void ImportaPesosRomaneio(double sequencialRomaneio, const QString& pasta, const std::function<void(const QString&)>& progresso) {
    auto diz = [&progresso](const QString& t) {
        if (progresso) progresso(t);
    };
    Sql pedidos(sqlPesos(Q_Pedidos_SQL));
    auto& q = pedidos.Bind("SEQUENCIAL_ROMANEIO", sequencialRomaneio).Open();
    std::vector<std::pair<long long, QString>> arquivos;
    diz(QStringLiteral("Buscando arquivos..."));
    for (q.First(); !q.Eof(); q.Next()) {
        const long long pedido = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
        const QString nome = ItensSemLeitor::ArquivoPesos(pedido);
        if (!QFile::exists(QDir(pasta).filePath(nome))) {
            diz(QStringLiteral("Erro na Busca de Arquivos..."));
            throw rtl::Exception(QStringLiteral("Arquivo: (") + nome + QStringLiteral(") para importação não Encontrado!!!"));
        }
        arquivos.emplace_back(pedido, nome);
    }
    diz(QStringLiteral("Importando dados do arquivo..."));
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    const bool propria = !db.inTransaction();
    if (propria) db.startTransaction();
    try {
        const QString agora = rtl::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (const auto& [pedido, nome] : arquivos) {
            QFile f(QDir(pasta).filePath(nome));
            if (!f.open(QIODevice::ReadOnly))
                throw rtl::Exception(QStringLiteral("Arquivo: (") + nome + QStringLiteral(") não pôde ser lido. Nenhum peso foi importado."));
            const auto caixas = LeArquivoPesos(f.readAll(), nome);
            if (!caixas.empty()) {
                auto bind = [&](Sql& s) {
                    s.Bind("PEDIDOS", lista(caixas, [](auto& c) { return c.pedido; }))
                        .Bind("PRODUTOS", lista(caixas, [](auto& c) { return c.produto; }))
                        .Bind("LINHAS", lista(caixas, [](auto& c) { return QString::number(c.linha); }));
                };
                Sql falta(sqlPesos(Q_CaixaSemItem_SQL));
                bind(falta);
                auto& sem = falta.Open();
                if (!sem.IsEmpty())
                    falha(nome, int(sem.Fields(0).AsInteger()),
                          QStringLiteral("o pedido %1 não tem item do produto %2").arg(sem.Fields(1).AsString(), sem.Fields(2).AsString()));
                Sql insere(sqlPesos(Q_Ins_ItemPedidoLote_SQL));
                bind(insere);
                insere.Bind("IDS_LOTE", lista(caixas, [](auto& c) { return c.idLote; }))
                    .Bind("PESOS", lista(caixas, [](auto& c) { return c.peso; }))
                    .Bind("CAIXAS", lista(caixas, [](auto& c) { return c.numeroCaixa; }))
                    .Bind("PRODUCOES", lista(caixas, [](auto& c) { return c.producao.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }))
                    .Bind("QUANTIDADES", lista(caixas, [](auto& c) { return c.quantidade; }))
                    .Bind("EMBALAGENS", lista(caixas, [](auto& c) { return c.pesoEmbalagem; }))
                    .Bind("DATA_MOVIMENTACAO", agora);
                insere.Exec();
            }
            diz(QStringLiteral("Atualizando dados nos pedidos..."));
            Sql atualiza(sqlPesos(Q_Atualiza_Item_Pedido_SQL));
            atualiza.Bind("SEQUENCIAL_PEDIDO", double(pedido)).Open();
        }
        if (propria) db.commit();
        else db.commitWork();
    } catch (...) {
        if (propria) db.rollback();
        throw;
    }
    diz(QString());
}

}  // namespace loads
