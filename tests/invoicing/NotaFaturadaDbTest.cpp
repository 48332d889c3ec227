// The note routines of the invoiced-notes screen against the real database: marking a note
// printed with its renumbering (committed, read by a second session), the release of printed
// notes for a new print and the numbering of a series over all companies.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "fixtures/TestDb.h"
#include "fixtures/TesteBanco.h"
#include "invoicing/U_Nota_Faturada_SQL.h"

namespace {

// Note 9611 is number 1234 in state G and owns two titles, the second flagged as an advance. Title
// 777-1 hangs on note 9612 and shows whether a routine touches another note's titles. Notes 9612
// and 9613 are printed as 1300 and 1301. Note 9614 already holds 2301, exactly 1301 plus 1000, so
// releasing 9613 collides with it. Changing any of these numbers changes the expected values in
// several tests.
const char kFixture[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (961, 'Notas', 'FRIG');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (961, 'Cliente', 'PR');"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (961, 961);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)"
    " VALUES (961, 961, 961, 961);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, especie, serie, situacao) VALUES"
    " (9611, 1234, 961, 961, 961, 961, 'NF', '1', 'G'), (9612, 1300, 961, 961, 961, 961, 'NF', '1', 'I'),"
    " (9613, 1301, 961, 961, 961, 961, 'NF', '1', 'I'), (9614, 2301, 961, 961, 961, 961, 'NF', '1', 'G');"
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local)"
    " VALUES (9611, '1234-2', 0, 961), (9612, '1234-1', 1, 961), (9613, '777-1', 0, 961);"
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
    " VALUES (9611, 9611, 961), (9612, 9611, 961), (9613, 9612, 961);"
    "INSERT INTO velmo_ven.conta_corrente_entidade (id_conta_corrente_entidade, sequencial_nota_saida, documento)"
    " VALUES (9611, 9611, '1234');";

// Returns the first column of the first row. No row and a NULL both come back as an empty string,
// so a check against "" cannot tell them apart. A failed query is recorded as a test failure
// together with its SQL, and the caller carries on with "".
std::string valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string out;
    // The text is copied into a std::string because the pointer from PQgetvalue belongs to the
    // result and ends with PQclear.
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) out = PQgetvalue(r, 0, 0);
    else if (PQresultStatus(r) != PGRES_TUPLES_OK) ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
    PQclear(r);
    return out;
}

}  // namespace

// Committed work on a clone of the test's own, so a second session reads it.
class AtualizaNota : public testdb::TesteBanco {
protected:
    AtualizaNota() : TesteBanco(false) {}
    void SetUp() override {
        // The process id keeps parallel test processes apart, and the static counter keeps apart
        // the fixtures created one after another in the same process.
        static int n = 0;
        nome = "t_nota_fat_" + std::to_string(getpid()) + "_" + std::to_string(++n);
        std::string admin = testdb::createClone(nome);
        PGconn* a = PQconnectdb(admin.c_str());
        // The fixture contains no BEGIN, so PostgreSQL runs the whole string as one implicit
        // transaction and commits it when it ends. The rows are thus visible to the sessions
        // opened later. An error in any statement undoes the entire string.
        PGresult* r = PQexec(a, kFixture);
        // PQexec returns the result of the last command run, or of the one that failed, so one
        // check covers all the inserts. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(a);
        sessao = testdb::conninfo();
        // Everything from "dbname=" to the end is replaced, so the database name has to be present
        // and has to be the last setting in the connection string. The result is kept in sessao
        // because the test opens its second connection with it.
        sessao.replace(sessao.find("dbname="), std::string::npos, "dbname=" + nome);
        conecta(sessao);
    }
    void TearDown() override {
        // The session is closed before the drop because PostgreSQL refuses to drop a database that
        // still has connections.
        desconecta();
        testdb::dropClone(nome);
    }
    std::string nome, sessao;
};

TEST_F(AtualizaNota, RenumbersTheNoteItsTitlesSequenceAndDocumentForASecondSession) {
    // The three routines differ in reach. atualiza_nota_c changes number, state, series, species,
    // both titles, sequence and document. atualiza_nota keeps series, species and document and
    // skips the advance title, so 1234-1 stays. atualiza_titulo_nota changes only the two titles.
    // The part after the dash survives: 1234-2 becomes 5678-2.
    const struct {
        const char* caso;
        const char* chamada;
        const char* nota;        // number|state|series|species
        const char* titulos;     // the order's two titles of the note, then the other note's
        const char* sequencia;
        const char* documento;
    } casos[] = {
        {"atualiza_nota_c", "CALL velmo_mat.atualiza_nota_c('2', 'NFE', 5678, 9611, 961, 961)",
         "5678|I|2|NFE", "5678-2,5678-1,777-1", "5678", "5678"},
        {"atualiza_nota", "CALL velmo_mat.atualiza_nota(5678, 9611, 961, 961)",
         "5678|I|1|NF", "5678-2,1234-1,777-1", "5678", "1234"},
        {"atualiza_titulo_nota", "CALL velmo_mat.atualiza_titulo_nota(5678, 961, 9611)",
         "1234|G|1|NF", "5678-2,5678-1,777-1", "", "1234"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The explicit COMMIT is what makes the change readable from another connection; without
        // it the checks below would see the fixture's old values.
        executaSql(std::string("BEGIN;") + c.chamada + ";COMMIT;");
        // A new connection for every case reads only committed rows, so a routine's effect cannot
        // be confused with uncommitted state of the first session.
        PGconn* outra = PQconnectdb(sessao.c_str());
        // Joining with || gives NULL if one part is NULL, which valor turns into "". A column
        // wiped by a routine therefore fails the comparison instead of going unnoticed.
        EXPECT_EQ(valor(outra, "SELECT nota_saida || '|' || situacao || '|' || serie || '|' || especie"
                               " FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 9611"), c.nota);
        // Ordering by title id fixes the sequence as 9611, 9612, 9613, independent of the order in
        // which the updates rewrote the rows.
        EXPECT_EQ(valor(outra, "SELECT string_agg(numero_titulo, ',' ORDER BY sequencial_titulo_receber)"
                               " FROM velmo_fin.titulo_receber WHERE codigo_empresa_local = 961"), c.titulos);
        // The title-only routine writes no sequence row, so its expected value is "", which is
        // what valor gives for no rows. This works because the reset at the end of each pass
        // deletes the rows written by the case before.
        EXPECT_EQ(valor(outra, "SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 961"),
                  c.sequencia);
        EXPECT_EQ(valor(outra, "SELECT documento FROM velmo_ven.conta_corrente_entidade WHERE id_conta_corrente_entidade = 9611"),
                  c.documento);
        // A sequence starting with 5 picks out the two routines that number the note; these must
        // also put a print date on the order. The title-only case has an empty sequence and is not
        // checked for a date.
        if (c.sequencia[0] == '5')
            EXPECT_NE(valor(outra, "SELECT data_impressao_nota FROM velmo_ven.pedido WHERE sequencial_pedido = 961"), "");
        PQfinish(outra);
        // Back to the fixture's rows for the next case.
        executaSql(
            "BEGIN;"
            "UPDATE velmo_mat.nota_saida SET nota_saida = 1234, situacao = 'G', serie = '1', especie = 'NF'"
            " WHERE sequencial_nota_saida = 9611;"
            "UPDATE velmo_fin.titulo_receber SET numero_titulo = CASE sequencial_titulo_receber WHEN 9611 THEN '1234-2'"
            " WHEN 9612 THEN '1234-1' ELSE '777-1' END WHERE codigo_empresa_local = 961;"
            "DELETE FROM velmo_mat.nota_saida_sequencia;"
            "UPDATE velmo_ven.pedido SET data_impressao_nota = NULL;"
            "UPDATE velmo_ven.conta_corrente_entidade SET documento = '1234';"
            "COMMIT;");
    }
}

// Inside the test's transaction, on the fixture rows.
class LiberaNotas : public testdb::TesteBanco {
protected:
    // The base SetUp has to run first, since the fixture rows are inserted through the session and
    // transaction it provides.
    void SetUp() override {
        TesteBanco::SetUp();
        executaSql(kFixture);
        // Key 0 is the list that seleciona fills. Clearing it first means a test works on exactly
        // the notes it selects.
        executaSql("DELETE FROM velmo.clausula_in WHERE chave = 0;");
    }
    // Takes note ids, not note numbers, as a comma-separated list. The text is pasted into an
    // ARRAY and unnest makes one row of each id, so "9612, 9613" selects two notes.
    // libera_notas_impressao has no parameters and depends on this call coming before it.
    void seleciona(const std::string& notas) {
        executaSql("INSERT INTO velmo.clausula_in (chave, numero) SELECT 0, unnest(ARRAY[" + notas + "]);");
    }
};

TEST_F(LiberaNotas, PrintedNoteGetsNumberPlusThousandStateGAndAnAuditRow) {
    seleciona("9612");
    EXPECT_EQ(valorSql("SELECT velmo_mat.libera_notas_impressao()"), "0");
    EXPECT_EQ(valorSql("SELECT nota_saida || '|' || situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 9612"),
              "2300|G");
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada' AND action = 'update'"),
              "(Liberar Notas) - Notas: 1300 -> 2300");
}

TEST_F(LiberaNotas, ATargetNumberThatExistsWritesNothingAndNamesTheNumber) {
    seleciona("9612, 9613");
    // Note 9612 could move to 2300, but 9613 would need 2301, which note 9614 holds. The function
    // returns that number and the whole selection stays as it was, including the note that had a
    // free target.
    EXPECT_EQ(valorSql("SELECT velmo_mat.libera_notas_impressao()"), "2301");
    EXPECT_EQ(valorSql("SELECT string_agg(nota_saida || situacao, ',' ORDER BY sequencial_nota_saida)"
                       " FROM velmo_mat.nota_saida WHERE codigo_empresa = 961"),
              "1234G,1300I,1301I,2301G");
    // The audit row is tied to the change itself, so a refused release leaves none.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada'"), "0");
}

TEST_F(LiberaNotas, ASeriesNumberedOverAllCompaniesStartsAtOne) {
    // The fixture's notes all use series 1, so series FRG has no notes yet and its numbering
    // begins at 1.
    EXPECT_EQ(valorSql("SELECT velmo_mat.proximo_numero_nota(NULL, NULL, 'FRG')"), "1");
    executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (962, 'Outra', 'FRIG');"
               "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie)"
               " VALUES (9621, 40, 962, 'NF', 'FRG'), (9622, 7, 961, 'NFE', 'FRG');");
    // With NULL for company and species the highest number counts across both companies: 40 and 7
    // give 41. Naming company 961 and species NFE leaves only the 7, which gives 8.
    EXPECT_EQ(valorSql("SELECT velmo_mat.proximo_numero_nota(NULL, NULL, 'FRG')"), "41");
    EXPECT_EQ(valorSql("SELECT velmo_mat.proximo_numero_nota(961, 'NFE', 'FRG')"), "8");
}

// The body rows of a printed note of the FRIG companies, each kind from its own fixture row.
class ItensNotaFrig : public testdb::TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        executaSql(kFixture);
        // These rows feed the separate line kinds. The observation has 140 characters, 130 a's and
        // 10 b's, to cross the width of the first observation line. The customer's registration is
        // valid until 2030, after the issue date of 2026-12-01. The item has no unit type, so its
        // value comes from the weight. The discounts have different percentages, so each printed
        // percentage can be traced to its row: 5 to PR, 1.5 to CO, 1.65 to SP and 7.6 to SC.
        executaSql(
            "INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (961, 'Cascavel', 'PR');"
            "INSERT INTO velmo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, nome, endereco, numero, bairro,"
            " codigo_cidade, cep) VALUES (961, 961, 'Filial Centro', 'Rua A', '10', 'Centro', 961, '85800-000');"
            "UPDATE velmo_ven.pedido SET sequencial_local_entrega = 961 WHERE sequencial_pedido = 961;"
            "UPDATE velmo_ven.romaneio SET numero_lacre = 'L-77' WHERE sequencial_romaneio = 961;"
            "UPDATE velmo_fis.empresa SET observacao_local_entrega = 'Entrega fora do endereco do cliente'"
            " WHERE codigo_empresa = 961;"
            "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa)"
            " VALUES (961, 'Venda', 1);"
            "UPDATE velmo_fin.cliente SET suframa = '123', data_validade_suframa = '2030-01-01' WHERE codigo_cliente = 961;"
            "UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = 961, data_emissao = '2026-12-01',"
            " observacoes_corpo = repeat('a', 130) || repeat('b', 10) WHERE sequencial_nota_saida = 9611;"
            "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,"
            " unidade_medida, unidade_medida_peso) VALUES (961, 5001, 'Alcatra', 'ALCATRA RESFRIADA', 'CX', 'KG');"
            "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
            " quantidade, peso, valor_unitario, desconto) VALUES (961, 9611, 961, 2, 10.5, 20, 10);"
            "INSERT INTO velmo_mat.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,"
            " percentual, valor) VALUES (1, 9611, 'PR', 5, 9.45), (2, 9611, 'CO', 1.5, 2), (3, 9611, 'ES', 1, 1),"
            " (4, 9611, 'SF', 7, 3), (5, 9611, 'IC', 0, 0), (6, 9611, 'SP', 1.65, 1), (7, 9611, 'SC', 7.6, 1);");
    }
    // Runs the body query for note 9611 and flattens it to text, one row per line, with the fields
    // divided by pipes. The record count and the product total are repeated on every row, so each
    // expected line ends with the same pair.
    std::string linhas() {
        const std::string sql = std::string(invoicing::Q_Item_Nota_Frig_SQL);
        std::string texto = sql;
        // The parameter is replaced by a literal because the query is run as plain text. The 22 is
        // the length of the name including its colon. Only the first occurrence is replaced, so
        // this helper fits a query that names the parameter once.
        texto.replace(texto.find(":SEQUENCIAL_NOTA_SAIDA"), 22, "9611");
        // COALESCE is needed because a NULL field would make the whole joined text NULL, and
        // string_agg leaves NULLs out, so the row would disappear from the result. The aggregate
        // has no ORDER BY of its own; the row order is the one the query delivers.
        return valorSql("SELECT string_agg(tipo || '|' || COALESCE(descricao, '') || '|' || COALESCE(total_item::text, '')"
                        " || '|' || quantidade_registros || '|' || total_produtos, E'\\n') FROM (" + texto + ") x");
    }
};

TEST_F(ItensNotaFrig, EachKindHasItsExactText) {
    // The closing pair is checked by adding up: there are 13 rows, and 189.00 + 9.45 + 2.00 gives
    // 200.45. The total thus contains the two printed discounts as well as the item. The
    // 140-character observation splits into kinds 4 and 5 after character 130. Kinds run in
    // numeric order, so 10 follows 9 rather than 1. Discount percentages of kind 2 print with a
    // point, those of kinds 12 and 13 with a comma.
    const char* esperadas[] = {
        "1|ALCATRA RESFRIADA|189.00|13|200.45",  // weight (no item unit) x value less 10%
        "2|DESCONTO PROMOCIONAL.....:     5.00%|9.45|13|200.45",
        "2|DESCONTO CONCEDIDO.......:     1.50%|2.00|13|200.45",
        "3|NUMERO DO LACRE..........:  L-77||13|200.45",
        "4|aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
        "||13|200.45",
        "5|bbbbbbbbbb||13|200.45",
        "7|Entrega fora do endereco do cliente||13|200.45",
        "8|Local de Entrega: Filial Centro Endereco: Rua A, 10||13|200.45",
        "9|Bairro: Centro Cidade: Cascavel Cep: 85800-000 UF: PR||13|200.45",
        "10|Desconto Referente ICMS Suframa||13|200.45",
        "11|ICMS DISPENSADO||13|200.45",
        "12|Desconto Referente PIS Suframa: 1,65%||13|200.45",
        "13|Desconto Referente Cofins Suframa: 7,60%||13|200.45",
    };
    std::string todas;
    // The lines are joined by a newline without one at the end, matching the separator of
    // string_agg in linhas.
    for (const char* e : esperadas) todas += (todas.empty() ? "" : "\n") + std::string(e);
    EXPECT_EQ(linhas(), todas);
}

TEST_F(ItensNotaFrig, SuframaLineNeedsAValidRegistrationAndAShortObservationIsOneLine) {
    // Each update removes one line. The registration now ends one day before the issue date of
    // 2026-12-01, the observation is far below 130 characters, and a seal number of '0' counts as
    // no seal.
    executaSql("UPDATE velmo_fin.cliente SET data_validade_suframa = '2026-11-30' WHERE codigo_cliente = 961;"
               "UPDATE velmo_mat.nota_saida SET observacoes_corpo = 'curta' WHERE sequencial_nota_saida = 9611;"
               "UPDATE velmo_ven.romaneio SET numero_lacre = '0' WHERE sequencial_romaneio = 961;");
    const std::string l = linhas();
    // The checks below search for fragments only, so the trace prints the full text when one
    // fails.
    SCOPED_TRACE(l);
    EXPECT_EQ(l.find("ICMS Suframa"), std::string::npos);
    EXPECT_EQ(l.find("LACRE"), std::string::npos);
    // The leading newline ties the kind to the start of a row, so a 4 or 5 inside another field
    // cannot match. It also requires an earlier row, which the item row provides.
    EXPECT_NE(l.find("\n4|curta|"), std::string::npos);
    EXPECT_EQ(l.find("\n5|"), std::string::npos);
}

TEST_F(ItensNotaFrig, ItemQueryOfACustomerAbroadPrintsTheExportDescription) {
    // State EX selects the export description. The text is 18 characters plus 60 x's, and the
    // query cuts it to 50, which leaves 32 x's.
    executaSql("UPDATE velmo_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 961;"
               "UPDATE velmo_ven.produto SET descricao_exportacao = 'CHILLED BEEF RUMP ' || repeat('x', 60)"
               " WHERE sequencial_produto = 961;");
    std::string texto = invoicing::Q_Item_Nota_SQL;
    // Replaces each occurrence, for a query that may name the parameter more than once. The loop
    // ends because the inserted 9611 does not contain the name.
    for (auto at = texto.find(":SEQUENCIAL_NOTA_SAIDA"); at != std::string::npos; at = texto.find(":SEQUENCIAL_NOTA_SAIDA"))
        texto.replace(at, 22, "9611");
    EXPECT_EQ(valorSql("SELECT descricao FROM (" + texto + ") x"), "CHILLED BEEF RUMP " + std::string(32, 'x'));
}

TEST_F(ItensNotaFrig, PrintQueriesOfTheNote) {
    // Several rows exist to be left out or merged. Tax rows 1 and 2 are identical, row 4 has
    // another tax type and row 5 another taxation type. Only title 9611 has an original due date.
    // Product 962 is sold by unit and has a weight too, so quantity and weight give different
    // totals. The freight row for city 962 must not be chosen, and type 2 shows that the type
    // parameter matters. The first group text contains a carriage return and a line feed and is
    // 165 characters long.
    executaSql(
        "UPDATE velmo_ven.produto SET peso_embalagem = 0.25 WHERE sequencial_produto = 961;"
        "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat)"
        " VALUES (961, 'Duplicata', 'CA', 'O');"
        "UPDATE velmo_fin.titulo_receber SET valor = 10, data_vencimento = '2027-01-10', id_especie_cobranca = 961,"
        " data_vencimento_original = CASE sequencial_titulo_receber WHEN 9611 THEN timestamp '2027-01-05' END;"
        "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,"
        " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao) VALUES"
        " (1, 9611, 1, 1, 5101, 100, 12, 12, 'venda dentro do estado do parana'),"
        " (2, 9611, 1, 1, 5101, 100, 12, 12, 'venda dentro do estado do parana'),"
        " (3, 9611, 1, 1, 5405.5, 50, 7, 3.5, 'st'), (4, 9611, 2, 1, 5101, 100, 5, 5, 'ipi'),"
        " (5, 9611, 1, 2, 5101, 100, 12, 12, 'outra tributacao');"
        "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (961, 'Pauta');"
        "INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (961, 961, 31.5);"
        "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (961, '02013000');"
        "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_classificacao_fiscal)"
        " VALUES (962, 4001, 'Picanha', 961);"
        "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
        " quantidade, peso, valor_unitario, desconto, tipo_unidade_medida) VALUES (962, 9611, 962, 3, 7, 10, 0, 'U');"
        "INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, observacao) VALUES"
        " (1, 'Isento' || chr(13) || chr(10) || 'art. 1 ' || repeat('x', 150)), (2, 'Diferido');"
        "UPDATE velmo_ven.produto SET codigo_grupo_icms = CASE sequencial_produto WHEN 961 THEN 1 ELSE 2 END;"
        "UPDATE velmo_mat.nota_saida SET observacoes = 'Pedido do cliente 77', aliquota_frete = 12"
        " WHERE sequencial_nota_saida = 9611;"
        "UPDATE velmo_ven.produto SET tipo_frete = 'F' WHERE sequencial_produto = 962;"
        "UPDATE velmo_fin.cliente SET codigo_cidade = 961 WHERE codigo_cliente = 961;"
        "INSERT INTO velmo_ven.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, frete) VALUES"
        " (961, 961, 1, 0.15), (961, 961, 2, 0.2), (961, 962, 1, 9);");
    // Net weight is 10.5 + 7 = 17.5, and gross adds 2 packages of 0.25. Method C values the unit
    // item as 3 x 10 = 30.00 and takes the 10 percent off the other, while Q_Item_Nota_SQL uses
    // weight for both and no discount: 70.00 and 210.00. The summary merges the identical tax
    // rows, counts two lines and cuts the text to 20 characters. The 165-character observation
    // loses its carriage return, giving 164 in method C; the marchant query cuts it to 145, and
    // Q_Observacao_SQL also drops the line feed.
    const struct {
        const char* caso;
        const char* sql;
        const char* colunas;  // the row as text
        const char* esperado;
    } casos[] = {
        {"fatura: vencimento original quando a especie o imprime", invoicing::Q_Fatura_SQL,
         "numero_titulo || '|' || to_char(data_vencimento, 'YYYY-MM-DD') || '|' || valor",
         "1234-1|2027-01-10|10.00,1234-2|2027-01-05|10.00"},
        {"resumo: linhas de ICMS uma vez cada", invoicing::Q_Resumo_SQL,
         "codigo_natureza_operacao || '|' || base_calculo || '|' || observacao || '|' || contador",
         "5101|100.00|venda dentro do esta|2,5405.5|50.00|st|2"},
        {"peso da nota com embalagem", invoicing::Q_PesoNota_SQL, "peso_liquido || '|' || peso_bruto", "17.500|18.000"},
        {"pauta", invoicing::Q_VerificaPauta_SQL, "preco::text", "31.5000"},
        {"itens por codigo, unitarios pela quantidade", invoicing::Q_Item_Nota_MetodoC_SQL,
         "codigo_produto || '|' || descricao || '|' || COALESCE(codigo_ncm, '') || '|' || total_item || '|' || "
         "quantidade_registros || '|' || total_produtos",
         "4001|Picanha|02013000|30.00|2|219.00,5001|ALCATRA RESFRIADA||189.00|2|219.00"},
        {"itens: peso do produto na nota, tipo de frete do produto", invoicing::Q_Item_Nota_SQL,
         "codigo_produto || '|' || tipo_frete || '|' || descricao || '|' || peso_liquido || '|' || round(total_item, 2) || "
         "'|' || COALESCE(nbm, '')",
         "4001|2|Picanha|7.000|70.00|02013000,5001|1|ALCATRA RESFRIADA|10.500|210.00|"},
        {"frete da cidade do cliente pelo tipo", invoicing::Q_Frete_SQL,
         "codigo_cliente || '|' || frete || '|' || aliquota_icms || '|' || tipo_frete", "961|0.1500|12.0000|1"},
        {"observacoes dos grupos e da nota", invoicing::Q_Observacao_SQL, "length(observacao) || ':' || left(observacao, 12)",
         "8:Diferido,145:Isentoart. 1,20:Pedido do cl"},
        {"observacoes do metodo C: 450 caracteres, sem retorno de carro", invoicing::Q_Observacao_MetodoC_SQL,
         "length(observacao) || ':' || left(observacao, 12)", "8:Diferido,164:Isento\nart. "},
        {"observacoes do marchant: 145 caracteres", invoicing::Q_ObservacaoMarchant_SQL,
         "length(observacao) || ':' || left(observacao, 12)", "8:Diferido,145:Isento\nart. "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::string texto = c.sql;
        // The search is case-sensitive and the queries spell the note parameter in both upper and
        // lower case, so both forms are listed. The freight type carries its own quotes because it
        // is inserted as a text literal.
        const struct { const char* nome; const char* valor; } parametros[] = {
            {":SEQUENCIAL_NOTA_SAIDA", "9611"}, {":sequencial_nota_saida", "9611"}, {":sequencial_produto", "961"},
            {":sequencial_tabela_preco", "961"}, {":tipo_frete", "'1'"}};
        // One list serves all the queries: a name that does not occur is simply passed over. A new
        // query with another parameter needs an entry here, or the colon name stays in the SQL and
        // the statement fails.
        for (const auto& p : parametros)
            for (auto at = texto.find(p.nome); at != std::string::npos; at = texto.find(p.nome))
                texto.replace(at, strlen(p.nome), p.valor);
        // Rows are joined by commas in the order the query returns them, so its sorting is tested
        // too. A row with a NULL in an unprotected column would vanish from the text, which is why
        // codigo_ncm and nbm are wrapped in COALESCE.
        EXPECT_EQ(valorSql(std::string("SELECT string_agg(") + c.colunas + ", ',') FROM (" + texto + ") x"), c.esperado);
    }
}
