/*
 * Loads the weighed boxes of a load's orders into the database, one text file per order. A first
 * pass over the orders collects the file names and stops at a missing one before a transaction is
 * begun here. A second pass parses each file, has the database look for boxes without a matching
 * item, inserts the rest as one set of parallel arrays and then updates that order's items. Errors
 * leave as exceptions, so one bad file ends the whole import.
 */
#include "loads/U_Faturamento_Detalhe_Romaneio_Pesos.h"

#include <QDir>
#include <QFile>
#include <QStringList>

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

// A text array literal for a bound parameter.
QString lista(const std::vector<CaixaPesada>& caixas, const std::function<QString(const CaixaPesada&)>& valor) {
    QStringList itens;
    for (const auto& c : caixas) {
        QString v = valor(c);
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // just added before a quote would be doubled too. A value a"b ends up as {"a\"b"}, and an
        // empty list gives {}.
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        itens << u'"' + v + u'"';
    }
    return u'{' + itens.join(u',') + u'}';
}

}  // namespace

void ImportaPesosRomaneio(double sequencialRomaneio, const QString& pasta, const std::function<void(const QString&)>& progresso) {
    // The callback is optional, and calling an empty std::function would throw.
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
    // A transaction already open is joined, not nested; the catch below rolls back only one begun
    // here and leaves the caller's to the caller, who receives the exception.
    const bool propria = !db.inTransaction();
    if (propria) db.startTransaction();
    try {
        // Read once, so every box of this import bears the same movement time.
        const QString agora = rtl::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (const auto& [pedido, nome] : arquivos) {
            QFile f(QDir(pasta).filePath(nome));
            // The file was seen to exist in the first pass, but it can still be locked, unreadable
            // or gone by now.
            if (!f.open(QIODevice::ReadOnly))
                throw rtl::Exception(QStringLiteral("Arquivo: (") + nome + QStringLiteral(") não pôde ser lido. Nenhum peso foi importado."));
            const auto caixas = LeArquivoPesos(f.readAll(), nome);
            // A file without boxes inserts nothing, yet its order's items are still updated below.
            if (!caixas.empty()) {
                // Both statements get these arrays from the same vector in the same order, so
                // position n is the same box in each; the line numbers let the query name the
                // offending line.
                auto bind = [&](Sql& s) {
                    s.Bind("PEDIDOS", lista(caixas, [](auto& c) { return c.pedido; }))
                        .Bind("PRODUTOS", lista(caixas, [](auto& c) { return c.produto; }))
                        .Bind("LINHAS", lista(caixas, [](auto& c) { return QString::number(c.linha); }));
                };
                Sql falta(sqlPesos(Q_CaixaSemItem_SQL));
                bind(falta);
                auto& sem = falta.Open();
                if (!sem.IsEmpty())
                    throw rtl::Exception(MensagemLinhaPesos(nome, int(sem.Fields(0).AsInteger()),
                          QStringLiteral("o pedido %1 não tem item do produto %2").arg(sem.Fields(1).AsString(), sem.Fields(2).AsString())));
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
            // Must follow the insert, since the items are brought up to date from the boxes just
            // written.
            Sql atualiza(sqlPesos(Q_Atualiza_Item_Pedido_SQL));
            atualiza.Bind("SEQUENCIAL_PEDIDO", double(pedido)).Open();
        }
        if (propria) db.commit();
        else db.commitWork();
    } catch (...) {
        if (propria) db.rollback();
        throw;
    }
    // An empty text marks the end; after an exception this is not reached and the last step told
    // stands.
    diz(QString());
}

}  // namespace loads
