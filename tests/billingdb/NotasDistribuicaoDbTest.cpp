// The routines of the hand-made notes of a butcher load against the real database: numbering,
// the boxes an item weighs, linking and freeing them, the note's totals, billing without notes
// of their own, undoing the billing, and two sessions numbering at once.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <thread>

#include "fixtures/Demo.h"
#include "fixtures/TestDb.h"
#include "fixtures/TesteBanco.h"

namespace {

class NotasDistribuicao : public testdb::TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        aplicaDemo();
    }
    // The primary message of a failing statement, undone to a savepoint; "" when it ran.
    std::string erro(const std::string& sql) {
        executaSql("SAVEPOINT s");
        PGresult* r = PQexec(conn, sql.c_str());
        std::string out;
        if (PQresultStatus(r) == PGRES_FATAL_ERROR) out = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        PQclear(r);
        executaSql(out.empty() ? "RELEASE SAVEPOINT s" : "ROLLBACK TO SAVEPOINT s");
        return out;
    }
    // A header of load 5 for customer 2; its key.
    std::string criaNota() {
        return valorSql("SELECT sequencial_nota_saida FROM velmo_ven.pkg_nota_saida__cria_nota_distribuicao(5, 110, 2, 1,"
                        " CAST('2030-05-06 10:00' AS timestamp), CAST('2030-05-06' AS timestamp), 'CX', 'Boi')");
    }
    // An item of the note weighed from the boxes (their keys as an array text), linked to it.
    std::string criaItem(const std::string& nota, const std::string& produto, const std::string& lotes,
                         const std::string& valor) {
        const std::string item = valorSql("SELECT nextval('velmo_ven.sq_item_saida_produto')");
        executaSql("INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                   " sequencial_produto, quantidade, peso, valor_unitario, desconto, tipo_unidade_medida, valor_total)"
                   " SELECT " + item + ", " + nota + ", " + produto + ", count(*), sum(peso - peso_embalagem), 1, 0, 'P', " +
                   valor + " FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote = ANY ('" + lotes + "')");
        executaSql("CALL velmo_ven.pkg_nota_saida__vincula_lotes(" + item + ", '" + lotes + "')");
        executaSql("CALL velmo_ven.pkg_nota_saida__totais_distribuicao(" + nota + ")");
        return item;
    }
};

TEST_F(NotasDistribuicao, NumberSpeciesAndSeriesFollowTheCompanysDocuments) {
    executaSql("UPDATE velmo_ven.categoria_pedido SET serie = 'B', especie = 'NFB' WHERE sequencial_categoria_pedido = 2;"
               "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie)"
               " VALUES (9901, 7000, 1, 'NF', 'X'), (9902, 41, 1, 'NFB', 'B'), (9903, 9000, 2, 'NF', 'X')");
    struct Caso {
        const char* nome;
        int nfe, ambiente, controlaFormulario, categoria;
        const char* esperado;
    } casos[] = {
        {"sem NF-e: maior NF da empresa + 200, série U", 0, 1, 0, 1, "7200|NF|U"},
        {"NF-e em homologação conta como sem NF-e", 1, 2, 0, 1, "7200|NF|U"},
        {"formulário controlado: série -", 0, 1, 1, 1, "7200|NF|-"},
        {"NF-e em produção: número da NF-e, espécie e série dos parâmetros", 1, 1, 0, 1, "NFE|NF|1"},
        {"categoria sem validade fiscal: a sua série, maior + 1", 1, 1, 0, 2, "42|NFB|B"},
    };
    const std::string proximaNfe =
        valorSql("SELECT COALESCE(max(nota_saida), 0) + 1 FROM velmo_mat.nota_saida WHERE codigo_empresa = 1"
                 " AND especie = 'NF' AND serie = '1'");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("UPDATE velmo_ven.parametros SET utiliza_nfe = " + std::to_string(c.nfe) +
                   ", identificacao_ambiente_nfe = " + std::to_string(c.ambiente) + " WHERE codigo_empresa = 1;"
                   "UPDATE velmo.config_velmo SET controla_formulario = " + std::to_string(c.controlaFormulario));
        std::string esperado = c.esperado;
        if (esperado.rfind("NFE", 0) == 0) esperado.replace(0, 3, proximaNfe);
        EXPECT_EQ(valorSql("SELECT numero || '|' || especie || '|' || serie FROM"
                           " velmo_ven.pkg_nota_saida__numero_nota_distribuicao(1, " + std::to_string(c.categoria) + ")"),
                  esperado);
    }
    EXPECT_EQ(valorSql("SELECT velmo_mat.gerar_numero_nfe(1, 'NS')"), proximaNfe);
    // the header takes the number and is written in the load's carrier, situation G
    executaSql("UPDATE velmo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
    const std::string nota = criaNota();
    EXPECT_EQ(valorSql("SELECT nota_saida || '|' || especie || '|' || serie || '|' || situacao || '|' || codigo_cliente"
                       " || '|' || data_saida || '|' || especie_volumes || '|' || total_produtos FROM velmo_mat.nota_saida"
                       " WHERE sequencial_nota_saida = " + nota),
              "7200|NF|U|G|2|2030-05-06 00:00:00|CX|0.00");
}

TEST_F(NotasDistribuicao, AnItemWeighsTheFirstFreeBoxesOfItsComponentsOrSubstitutes) {
    // product 7 is made of 5 (x2) and 6 (x1); product 4 stands in for 1, which the load lacks
    executaSql("INSERT INTO velmo_ven.grupo_produto VALUES (1, 1, 4);"
               "INSERT INTO velmo_ven.composicao VALUES (1, 7, 5, 2), (2, 7, 6, 1);"
               "UPDATE velmo_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 7;"
               "UPDATE velmo_ven.item_pedido_lote SET peso = 10 + id_item_pedido_lote % 100, peso_embalagem = 1");
    struct Caso {
        const char* nome;
        const char* chamada;
        const char* esperado;  // boxes | gross | packaging
    } casos[] = {
        {"caixas do item do pedido, até a quantidade", "4, 1101, 3, false", "110101,110102,110103|36.000|3.000"},
        {"caixas do produto no romaneio", "5, 0, 2, true", "110201,110202|23.000|2.000"},
        {"composto: quantidade x quantidade do componente de cada um", "7, 0, 2, false",
         "110201,110202,110203,110204,110301,110302|73.000|6.000"},
        {"sem caixas próprias: as dos substitutos", "1, 0, 2, true", "110101,110102|23.000|2.000"},
        {"nenhuma caixa", "9, 0, 2, true", "||"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(valorSql(std::string("SELECT string_agg(CAST(id_item_pedido_lote AS text), ',' ORDER BY id_item_pedido_lote)"
                                       " || '|' || COALESCE(sum(peso), 0) || '|' || COALESCE(sum(peso_embalagem), 0)"
                                       " FROM velmo_ven.pkg_nota_saida__lotes_item_distribuicao(5, ") + c.chamada + ")"),
                  std::string(c.esperado) == "||" ? "" : c.esperado);
    }
    // linked boxes are no longer free; the next selection takes the following ones
    const std::string nota = criaNota();
    criaItem(nota, "4", "{110101,110102}", "50.00");
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(id_item_pedido_lote AS text), ',') FROM"
                       " velmo_ven.pkg_nota_saida__lotes_item_distribuicao(5, 4, 1101, 2, false)"),
              "110103,110104");
}

TEST_F(NotasDistribuicao, RemovingAnItemFreesItsBoxesAndTheTotalsFollowTheItemsLeft) {
    executaSql("UPDATE velmo_ven.item_pedido_lote SET peso = 20, peso_embalagem = 0.5;"
               "UPDATE velmo_ven.pedido SET valor_frete = 7.00 WHERE sequencial_pedido = 110");
    const std::string nota = criaNota();
    executaSql("INSERT INTO velmo_mat.nota_saida_desconto VALUES (nextval('velmo_mat.sq_nota_saida_desconto'), " + nota +
               ", 2.00)");
    const std::string a = criaItem(nota, "4", "{110101,110102,110103}", "100.00");
    const std::string b = criaItem(nota, "5", "{110201}", "30.50");
    auto nota_ = [&] {
        return valorSql("SELECT total_produtos || '|' || valor_total || '|' || peso_liquido || '|' || peso_bruto || '|' ||"
                        " (SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE distribuido = 1)"
                        " FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + nota);
    };
    EXPECT_EQ(nota_(), "130.50|135.50|78.000|80.000|4");
    // the tax step gives items without tax codes their ICMS group's (product 4 alone has one) and
    // keeps the totals
    executaSql("INSERT INTO velmo_mat.estado VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = CASE WHEN sequencial_produto = 4 THEN 7 END;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, codigo_natureza_operacao) VALUES (7, 1, 1, '020', 5101), (7, 1, 1, '000', 5102);"
               "CALL velmo_ven.pkg_nota_saida__tributacao(" + nota + ")");
    EXPECT_EQ(valorSql("SELECT string_agg(COALESCE(codigo_situacao_tributaria, '-') || '/' || COALESCE(CAST(codigo_natureza_operacao"
                       " AS text), '-'), ',' ORDER BY id_item_saida_produto) FROM velmo_ven.item_saida_produto"
                       " WHERE sequencial_nota_saida = " + nota),
              "000/5102,040/-");
    EXPECT_EQ(nota_(), "130.50|135.50|78.000|80.000|4");
    // a box already on an item is refused and nothing of the second link remains
    EXPECT_EQ(erro("CALL velmo_ven.pkg_nota_saida__vincula_lotes(" + b + ", '{110201,110202}')"),
              "Caixas do item já distribuídas em outra nota! Informe o item novamente.");
    executaSql("CALL velmo_ven.pkg_nota_saida__remove_item_distribuicao(" + a + ")");
    EXPECT_EQ(nota_(), "30.50|35.50|19.500|20.000|1");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido = 1101"
                       " AND distribuido = 0 AND id_item_saida_produto IS NULL"),
              "12");
}

TEST_F(NotasDistribuicao, TheLoadIsBilledWithoutNotesForTheScreenAndUndoneBackToReady) {
    // load 5: the butcher order 110 gets no note; load 1 marked C: none of its orders does
    executaSql("UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 1;"
               "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST('2030-05-06' AS timestamp), false, true);"
               "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(1, CAST('2030-05-06' AS timestamp), false, true)");
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_pedido || situacao, ',' ORDER BY sequencial_pedido) FROM"
                       " velmo_ven.pedido WHERE sequencial_romaneio IN (1, 5)"),
              "101F,102F,103F,110F");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio IN (1, 5)"), "0");

    // a note with an item, an empty note; closing deletes the empty one
    const std::string nota = criaNota();
    criaItem(nota, "4", "{110101}", "10.00");
    criaNota();
    executaSql("CALL velmo_ven.pkg_nota_saida__exclui_notas_sem_itens(5)");
    EXPECT_EQ(valorSql("SELECT velmo_ven.quantidade_notas_romaneio(5) || '/' || velmo_ven.quantidade_pedidos_romaneio(5)"),
              "1/1");

    executaSql("CALL velmo_ven.pkg_nota_saida__desfazer_faturamento(5)");
    EXPECT_EQ(valorSql("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 110"), "A");
    EXPECT_EQ(valorSql("SELECT (SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 5) ||"
                       " '/' || (SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE distribuido = 1)"),
              "0/0");
    // a load whose notes went out keeps its billing
    const std::string antes = valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13");
    EXPECT_EQ(erro("CALL velmo_ven.pkg_nota_saida__desfazer_faturamento(13)"),
              "O faturamento do Romaneio 13 não pode ser desfeito: há nota enviada ou devolvida!");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13"), antes);
    // without the screen every order keeps its own note
    executaSql("CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST('2030-05-06' AS timestamp))");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 5"), "1");
}

TEST_F(NotasDistribuicao, InALoadNotMarkedOnlyItsButcherOrdersGoWithoutANoteForTheScreen) {
    // load 5 has no distribuir: order 101 (not a butcher's) moved onto it gets its note, 110 none
    executaSql("UPDATE velmo_ven.pedido SET sequencial_romaneio = 5 WHERE sequencial_pedido = 101;"
               "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST('2030-05-06' AS timestamp), false, true)");
    EXPECT_EQ(valorSql("SELECT string_agg(pe.sequencial_pedido || pe.situacao || '/' || (SELECT count(*) FROM"
                       " velmo_mat.nota_saida n WHERE n.sequencial_pedido = pe.sequencial_pedido), ','"
                       " ORDER BY pe.sequencial_pedido) FROM velmo_ven.pedido pe WHERE pe.sequencial_romaneio = 5"),
              "101F/1,110F/0");
}

// Two sessions creating headers at once: the second waits for the first one's numbering lock
// and numbers over the first one's note.
TEST(NotasDistribuicaoConcorrencia, TwoHeadersAtOnceGetDifferentNumbers) {
    const std::string banco = testdb::createClone("notas_concorrencia", true);
    PGconn* a = PQconnectdb(banco.c_str());
    PGconn* b = PQconnectdb(banco.c_str());
    auto run = [](PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        EXPECT_NE(PQresultStatus(r), PGRES_FATAL_ERROR) << sql << ": " << PQresultErrorMessage(r);
        std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    };
    const char* cria =
        "SELECT nota_saida FROM velmo_ven.pkg_nota_saida__cria_nota_distribuicao(5, 110, 2, 1, now()::timestamp,"
        " now()::timestamp, 'CX', NULL)";
    run(a, "BEGIN");
    const std::string primeiro = run(a, cria);
    run(b, "BEGIN");
    ASSERT_TRUE(PQsendQuery(b, cria));
    bool esperou = false;
    for (int i = 0; i < 500 && !esperou; ++i) {
        esperou = run(a, ("SELECT wait_event_type FROM pg_stat_activity WHERE pid = " +
                          std::to_string(PQbackendPID(b))).c_str()) == "Lock";
        if (!esperou) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(esperou);
    run(a, "COMMIT");
    std::string segundo;
    while (PGresult* r = PQgetResult(b)) {
        if (PQresultStatus(r) == PGRES_TUPLES_OK) segundo = PQgetvalue(r, 0, 0);
        PQclear(r);
    }
    run(b, "COMMIT");
    EXPECT_EQ(std::stoll(segundo), std::stoll(primeiro) + 200);
    PQfinish(a);
    PQfinish(b);
    testdb::dropClone("notas_concorrencia");
}

}  // namespace
