// The steps after an NF-e send, as the document-server panel runs them, for a load of 10 and one
// of 1,000 authorised notes of an expedition customer (a "P" layout of 15 fields, 20 boxes per
// note): the payment supplier's billing and slip requests, the slip step and the expedition file
// of each note written, queued with its attachment and deleted. Prints ms per note and the
// statements per note the dataset layer sent, beside the same work done bare on a raw connection
// with the module's own texts prepared once: the customer, layout, fields, masks, addresses and
// e-mail text read once, then per note the data query, one formatting call for its numbers, the
// file written and read back, the order number, and the notification with its attachment
// inserted in a transaction of its own.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare work, statements per note constant (the layout read once per run).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDoc_Nativo_Expedicao_SQL.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio_SQL.h"
#include "frame/U_VELMO_SQL.h"
#include "edoc/U_PassosAposEnvio.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Charset.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_after_send";

// Order 987001 (a copy of demo order 9331 with one item of 20 boxes) and notes 9880001-9882020 of
// customer 9331 pointing at it; the customer's layout 1320 gets 15 fields.
const char kNotas[] = R"SQL(
CREATE TEMP TABLE b_pedido AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 9331;
UPDATE b_pedido SET sequencial_pedido = 987001;
INSERT INTO velmo_ven.pedido SELECT * FROM b_pedido;
CREATE TEMP TABLE b_item AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9331 ORDER BY sequencial_item_pedido LIMIT 1;
UPDATE b_item SET sequencial_item_pedido = 9870011, sequencial_pedido = 987001;
INSERT INTO velmo_ven.item_pedido SELECT * FROM b_item;
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso, data_producao)
SELECT 98700000 + g, 9870011, 'CX' || g, 12.345 + g, timestamp '2026-12-18 06:30:00' FROM generate_series(1, 20) g;
DELETE FROM velmo_ven.layout_exp_rec_campos WHERE id_layout_arquivo_exp_rec = 1320;
INSERT INTO velmo_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem)
SELECT 1320, c, f, n FROM (VALUES (1, 'NUMERO_NOTA', '999999999'), (2, 'SERIE', 'XXX'), (3, 'DATA_EMISSAO', 'dd/mm/yyyy'),
  (4, 'CNPJ_CLIENTE', 'XXXXXXXXXXXXXXXXXX'), (5, 'RAZAO_SOCIAL_CLIENTE', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'), (6, 'NUMERO_PEDIDO', '99999999'),
  (7, 'SEQUENCIAL_ROMANEIO', '99999999'), (8, 'PLACA_VEICULO', 'XXXXXXXX'), (9, 'CODIGO_PRODUTO', '99999999'),
  (10, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'), (11, 'UNIDADE_MEDIDA', 'XX'), (12, 'NUMERO_CAIXA', 'XXXXXXXXXX'),
  (13, 'DATA_PRODUCAO', 'yyyymmdd'), (14, 'PESO_LIQUIDO', '99990,000'), (15, 'PESO_BRUTO', '99990,000')) v(n, c, f);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
       data_emissao, tipo_documento, origem, id_entidade_dest, usuario_criacao, data_criacao)
SELECT 9880000 + g, 3, 'A', 1, 9880000 + g, 'NF', '1', 'EMPORIO DAS CARNES LTDA', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', 9331, 'VELMO',
       TIMESTAMP '2026-12-15 08:30:00' FROM generate_series(1, 2020) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT 9880000 + g, 9880000 + g, 9880000 + g, 3, 9331, 9331, 987001, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00',
       459.00, 110 FROM generate_series(1, 2020) g;
ANALYZE;
)SQL";

// Panel handed to the steps in place of the real form. It shows nothing and keeps what the run
// checks afterwards: how many red lines were logged and the text of the first. main counts a load
// as failed if it logs even one.
class Log : public edoc::TPainelEDoc {
public:
    int vermelhas = 0;
    QString primeira;
    void exibirLog(const QString& t, edoc::TColor cor) override {
        // The counter moves only for red, since && stops at the first false test. Its value before
        // the increment is compared, so the first red text is kept and later ones are only
        // counted.
        if (cor == edoc::clRed && vermelhas++ == 0) primeira = t;
    }
    bool Exibindo() const override { return false; }
};

// Writes bytes in PostgreSQL's hex input form for bytea, so a file can travel as a text parameter:
// the bytes 41 0D 0A become \x410d0a.
std::string hex(const QByteArray& b) { return "\\x" + b.toHex().toStdString(); }

// The same expedition run bare: what the run reads once, then each note's own work.
void expedicaoNua(bench::Bare& sql, const std::string& pasta) {
    // Column 0 is used as the customer and column 1 as the note. The first row gives the customer
    // for the whole run, so the list must not be empty and must hold one customer's notes. The
    // result stays open until the loop over the notes ends.
    PGresult* notas = sql.query("notas");
    PGresult* cliente = sql.query("cliente", {{"ID_ENTIDADE", PQgetvalue(notas, 0, 0)}});
    // Copied into a string because PQclear on the next line frees the memory PQgetvalue points to.
    // The masks, e-mails and texts below are copied for the same reason.
    const std::string layout = PQgetvalue(cliente, 0, 1);
    PQclear(cliente);
    sql.run("situacao", {{"ID_LAYOUT_PARAMETO", layout}});
    PQclear(sql.query("campos", {{"ID_LAYOUT_ARQUIVO_EXP_REC", layout}}));
    PQclear(sql.query("disponiveis"));
    sql.run("formato", {{"ID_LAYOUT", layout}});
    std::vector<std::string> mascaras;
    PGresult* m = sql.query("mascaras", {{"ID_LAYOUT", layout}});
    // Mask i belongs to column i of the "dados" query, because main builds that query's column
    // list from the rows of this same statement. Changing the order on one side only would format
    // numbers with another field's mask.
    for (int i = 0; i < PQntuples(m); ++i) mascaras.push_back(PQgetvalue(m, i, 3));
    PQclear(m);
    std::vector<std::string> emails;
    PGresult* e = sql.query("emails", {{"ID_ENTIDADE", PQgetvalue(notas, 0, 0)}});
    for (int i = 0; i < PQntuples(e); ++i) emails.push_back(PQgetvalue(e, i, 0));
    PQclear(e);
    PGresult* texto = sql.query("texto", {{"CODIGO_EMPRESA", "3"}});
    const std::string remetente = PQgetvalue(texto, 0, 2), assunto = PQgetvalue(texto, 0, 1), mensagem = PQgetvalue(texto, 0, 0);
    PQclear(texto);
    for (int n = 0; n < PQntuples(notas); ++n) {
        const std::string nota = PQgetvalue(notas, n, 1);
        PGresult* d = sql.query("dados", {{"ID_NOTA_FISCAL", nota}});
        // All numeric cells of the note go into one array so that a single statement formats them.
        // With 20 rows and, say, 4 numeric columns that is 80 entries and still one call.
        nlohmann::json pedidos = nlohmann::json::array();
        // PQftype gives the column's type OID; 1700, 20 and 23 are PostgreSQL's numeric, int8 and
        // int4. Cells of other types are not sent for formatting, and a column past the last mask
        // gets an empty one.
        for (int r = 0; r < PQntuples(d); ++r)
            for (int c = 0; c < PQnfields(d); ++c)
                if (PQftype(d, c) == 1700 || PQftype(d, c) == 20 || PQftype(d, c) == 23)
                    pedidos.push_back({{"f", "N"}, {"m", c < int(mascaras.size()) ? mascaras[size_t(c)] : ""}, {"v", PQgetvalue(d, r, c)}});
        PGresult* f = sql.query("formatar", {{"PEDIDOS", pedidos.dump()}});
        QByteArray bytes;
        // k runs over the formatted values in the order they were requested, so this loop must
        // visit the cells in that same order and with the same type test. With numeric columns 0
        // and 5 only, row 0 takes values 0 and 1 and row 1 starts at 2; a differing test would
        // shift every later number.
        for (int r = 0, k = 0; r < PQntuples(d); ++r) {
            QStringList linha;
            for (int c = 0; c < PQnfields(d); ++c) {
                const bool numero = PQftype(d, c) == 1700 || PQftype(d, c) == 20 || PQftype(d, c) == 23;
                linha << QString::fromUtf8(numero ? PQgetvalue(f, k++, 0) : PQgetvalue(d, r, c)).trimmed();
            }
            bytes += rtl::ToWindows1252(linha.join(u';'), '?') + "\r\n";
        }
        PQclear(f);
        PQclear(d);
        const QString nome = QString::fromStdString(pasta) + QStringLiteral("/EXPEDICAO_NF") + QString::fromStdString(nota) + QStringLiteral(".txt");
        QFile arquivo(nome);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) arquivo.write(bytes);
        arquivo.close();
        QFile lido(nome);
        lido.open(QIODevice::ReadOnly);
        const std::string anexo = hex(lido.readAll());
        lido.close();
        for (const std::string& email : emails) {
            const std::string pedido = sql.run("pedido", {{"ID_NOTA_FISCAL", nota}});
            // Both inserts share a transaction so that a notification is not committed without its
            // attachment. The id is drawn first because both rows carry it.
            sql.exec("BEGIN");
            const std::string id = sql.run("sequencia", {{"nome", "VELMO.SQ_NOTIFICACAO"}});
            sql.run("notificacao", {{"ID_NOTIFICACAO", id}, {"REMETENTE", remetente}, {"DESTINATARIO", email}, {"ASSUNTO", assunto + pedido},
                                    {"MENSAGEM", mensagem + pedido}, {"CHAVE", nota}, {"CODIGO_EMPRESA", "3"}});
            sql.run("anexo", {{"ID_NOTIFICACAO", id}, {"ANEXO", anexo}, {"NOME_ARQUIVO", "EXPEDICAO_NF" + nota + ".txt"}});
            sql.exec("COMMIT");
        }
        QFile::remove(nome);
    }
    PQclear(notas);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir temporaria;
    // Set before the database helper and the steps run, so that code looking up TMPDIR gets a
    // directory of this run's own, which QTemporaryDir deletes when main ends. The bare run
    // receives the same path as an argument.
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_edoc_after_send", kQuem, kNotas, 3);
    edoc::RegistraPassosEnvioNFe();
    const edoc::PassosAposEnvioNFe& passos = edoc::PassosAposEnvio();
    int falhas = 0;
    // The bare run has its own connection, so its statements stay out of the log of b.db(). The
    // key list is kept by session, so it has to be filled separately for this one.
    PGconn* nua = bench::connect(b.dsn(), kQuem);
    bench::Bare sql(nua, kQuem);
    sql.prepare("notas", edoc::NotasExpedicao_SQL);
    sql.prepare("cliente", edoc::ClienteExpedicao_SQL);
    sql.prepare("situacao", edoc::Q_VerificaLayoutExp_SQL);
    sql.prepare("campos", edoc::Q_LayoutArquivoCampos_SQL);
    sql.prepare("disponiveis", edoc::CamposDisponiveis_SQL);
    sql.prepare("formato", edoc::RetornarFormatoLayout_SQL);
    sql.prepare("mascaras", edoc::Q_LocalizaFormatoCampo_SQL);
    sql.prepare("emails", edoc::Q_emailExpedicao_SQL);
    sql.prepare("texto", edoc::AutoTextoExpedicao_SQL);
    sql.prepare("formatar", edoc::FormatarLayout_SQL);
    sql.prepare("pedido", edoc::NumeroPedidoNota_SQL);
    sql.prepare("sequencia", velmo::RetornaSequencia_SQL);
    sql.prepare("notificacao", edoc::QryInserirNotificacoes_SQL);
    sql.prepare("anexo", edoc::QryInserirAnexoNotificacaoExp_SQL);
    {
        // The data query of the layout's fields, as the writer builds it.
        PGresult* m = sql.query("mascaras", {{"ID_LAYOUT", "1320"}});
        // Builds one output column per mask row, from the field name in column 1 and the alias in
        // column 2. The name is lowercased because it is quoted, and a quoted name in PostgreSQL
        // must match the stored case: NUMERO_NOTA becomes TMP."numero_nota".
        std::string texto = "SELECT\n";
        for (int i = 0; i < PQntuples(m); ++i)
            texto += std::string(i ? " ," : "  ") + "TMP.\"" + QString::fromUtf8(PQgetvalue(m, i, 1)).toLower().toStdString() + "\" AS \"" +
                     PQgetvalue(m, i, 2) + "\"\n";
        PQclear(m);
        // Prepared last since its text depends on the mask rows just read. That text then stays
        // fixed, so the notes given to expedicaoNua must belong to a customer of layout 1320.
        sql.prepare("dados", texto + " FROM ( SELECT V.*\nFROM VELMO_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V\nWHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n) TMP");
    }

    struct Caso {
        const char* nome;
        int primeira, notas;
    };
    // The ranges do not overlap: the steps take notes 1-10 and 11-1010, the bare runs 1011-1020
    // and 1021-2020, which uses up the 2,020 notes inserted. A larger load needs more notes there.
    for (const Caso& c : {Caso{"10 notes", 1, 10}, Caso{"1,000 notes", 11, 1000}}) {
        QList<long long> ids;
        for (int i = 0; i < c.notas; ++i) ids << 9880000 + c.primeira + i;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, ids);
        platform::db::Query notas;
        notas.SetSql(QStringLiteral("SELECT id_nota_fiscal, situacao, CAST(NULL AS varchar) AS linha_digitavel FROM velmo_nfe.nota_fiscal "
                                    "WHERE id_nota_fiscal IN (SELECT numero FROM velmo.clausula_in WHERE chave = 1) ORDER BY id_nota_fiscal"));
        notas.Open();
        const long long filaAntes = b.db().scalar(QStringLiteral("SELECT count(*) FROM velmo.notificacao_anexo")).toLongLong();
        Log log;
        // Taken after the note query and the first queue count, and read again before the second
        // one, so these checks, which are not part of the steps, do not add to the statements per
        // note.
        const long long antes = b.db().log().count();
        auto t0 = Clock::now();
        passos.EnviarFaturamentoSupplierPay(log);
        passos.SolicitarBoletosSupplierPay(log);
        passos.GerarBoletosNotas(log, notas);
        passos.EnviarArquivoExpedicaoEmail(log, edoc::GetNomeDiretorioTemp());
        const double nosso = bench::seconds(t0, Clock::now());
        const long long instrucoes = b.db().log().count() - antes;
        const long long filas = b.db().scalar(QStringLiteral("SELECT count(*) FROM velmo.notificacao_anexo")).toLongLong() - filaAntes;
        // One new attachment row per note is expected, 1,000 for the larger load. A mismatch or a
        // red line makes the exit code 2, but the figures are still printed.
        if (log.vermelhas || filas != c.notas) {
            std::printf("%s: %lld files queued, %d red lines (%s)\n", c.nome, filas, log.vermelhas, log.primeira.toUtf8().constData());
            ++falhas;
        }
        // The same run bare, on the next notes of the customer.
        bench::mustRun(nua, "DELETE FROM velmo.clausula_in_sessao WHERE sessao = velmo.sessao(); INSERT INTO velmo.clausula_in_sessao (chave, numero) "
                            "SELECT 1, 9880000 + g FROM generate_series(" + std::to_string(c.primeira + 1010) + ", " +
                            std::to_string(c.primeira + 1009 + c.notas) + ") g", kQuem);
        const long long nuasAntes = sql.statements;
        t0 = Clock::now();
        expedicaoNua(sql, temporaria.path().toStdString());
        const double nu = bench::seconds(t0, Clock::now());
        const long long nuas = sql.statements - nuasAntes;
        std::printf("%-12s after-send steps %.3f ms per note, %.2f statements per note (bare %.3f ms, %.2f statements)\n", c.nome,
                    nosso * 1000 / c.notas, double(instrucoes) / c.notas, nu * 1000 / c.notas, double(nuas) / c.notas);
        if (c.notas == 1000) std::printf("ratio %.2f (ours/bare expedition run, ms per note, 1,000 notes)\n", nu > 0 ? nosso / nu : 0.0);
    }
    velmo::LimpaClausulaIn(1);
    PQfinish(nua);
    return falhas ? 2 : 0;
}
