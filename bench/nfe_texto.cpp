// Hands 10 and 200 billed notes of 30 items to the text emitter as the hand-off does: the header
// query of the notes under key 1, then per note its additional text, items and titles, its block
// and archive row, then the file. Prints the time and the statements per note, which should stay
// the same for both sizes. Needs the test cluster and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per note the same for 10 and for 200 notes.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "invoicing/U_NFe_Gerador.h"
#include "invoicing/U_NFe_SQL.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

// Exits with 2 as soon as one run writes a different number of notes than it selected, and with 0
// otherwise. The statements per note are only printed, so a change between the two sizes shows in
// the output and not in the exit code.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_nfe_texto", "nfe_texto");
    PGconn* conn = bench::connect(banco.dsn(), "nfe_texto");
    // The ids are computed so that rows never collide: item i of note g is 9900000 + g * 100 + i,
    // so item 30 of note 1 is 9900130 and item 1 of note 2 is 9900201, which holds while a note
    // has fewer than 100 items. The amounts agree too: 30 items of 25 at 10 make the 7500 of the
    // note and its title, 12% of it is the 900 of tax, and two lots of 12.5 make each item's 25.
    // ANALYZE gives the planner statistics on the rows just loaded.
    bench::mustRun(conn, R"SQL(
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (9903, 'SAO PAULO', 'SP', 3550308);
INSERT INTO velmo_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES ('01001000', 'RUA UM', 9903, 'CENTRO');
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep)
 VALUES (9903, 'Frigorífico Bench', 'FRIG', '00000000000191', 'SP', '01001000');
INSERT INTO velmo_ven.parametros (codigo_empresa, versao_xml_nfe, identificacao_ambiente_nfe, tipo_emissor)
 VALUES (9903, '2.00', 1, 2);
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf, tipo_pessoa, cgc, codigo_cidade)
 VALUES (9903, 'Cliente', 'SP', 'J', '11222333000181', 9903);
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9903, 9903);
INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (9903, 9903, 9903, 9903);
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, unidade_medida, descricao_faturamento) VALUES (9903, 9903, 'KG', 'Corte');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                  codigo_cliente, serie, situacao, data_emissao, total_produtos, valor_total)
SELECT 990000 + g, g, 9903, 9903, 9903, 9903, '1', 'G', '2026-12-15', 7500, 7500 FROM generate_series(1, 200) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria,
                                          codigo_natureza_operacao, situacao_pis, situacao_cofins)
SELECT 9900000 + g * 100 + i, 990000 + g, 9903, 2, 25, 10, 0, 'P', '000', 5101, '001', '001'
  FROM generate_series(1, 200) g, generate_series(1, 30) i;
INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)
SELECT 2 * (9900000 + g * 100 + i) + k, 9900000 + g * 100 + i, 12.5
  FROM generate_series(1, 200) g, generate_series(1, 30) i, generate_series(0, 1) k;
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
SELECT 990000 + g, 990000 + g, 1, 1, 5101, 7500, 12, 900 FROM generate_series(1, 200) g;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, data_vencimento, valor,
                                      titulo_adiantamento)
SELECT 990000 + g, g || '/1', 9903, '2027-01-14', 7500, 0 FROM generate_series(1, 200) g;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT 990000 + g, 990000 + g, 9903 FROM generate_series(1, 200) g;
ANALYZE;)SQL", "nfe_texto");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    const invoicing::nfe::TextosTipo& textos = *invoicing::nfe::TextosDoTipo("F");
    QTemporaryDir pasta;
    std::string linha;
    // The larger size may not exceed the 200 notes inserted above, or the count check below fails.
    for (int n : {10, 200}) {
        // The run of 200 includes the ten notes of the first run, so their archive rows and their
        // entries under key 1 are cleared before it starts.
        bench::mustRun(conn, "DELETE FROM velmo_mat.arquivo_texto_nfe; DELETE FROM velmo.clausula_in;", "nfe_texto");
        // For n = 10 this selects notes 990001 to 990010.
        bench::mustRun(conn, ("INSERT INTO velmo.clausula_in (chave, numero) SELECT 1, 990000 + g FROM generate_series(1, " +
                              std::to_string(n) + ") g").c_str(),
                       "nfe_texto");
        invoicing::nfe::OpcoesTexto op;
        op.tpnf = "F";
        op.pasta = pasta.path();
        op.usuario = "BENCH";
        op.servidor = QDateTime::currentDateTime();
        // Read after the setup, so that only the emitter's own statements fall between the two
        // counts.
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        invoicing::nfe::ArquivoTexto arquivo(op);
        // The headers are read once for the whole batch, then each note is read and added in turn,
        // all inside the timed stretch.
        for (const invoicing::nfe::Campos& c : invoicing::nfe::LeCabecalhos(textos))
            arquivo.adiciona(invoicing::nfe::LeNota(textos, "F", c));
        const auto r = arquivo.conclui();
        const auto t1 = Clock::now();
        if (r.escritas.size() != n) {
            std::fprintf(stderr, "nfe_texto: %lld of %d notes written\n", static_cast<long long>(r.escritas.size()), n);
            return 2;
        }
        // A statement sent once per batch is shared among the notes: it adds 0.1 per note at 10
        // and 0.005 at 200, so a small drop between the sizes is no change in the work per note.
        const long long statements = db.log().count() - antes;
        char parte[160];
        std::snprintf(parte, sizeof parte, "%s%d notes of 30 items: %.2f ms and %.1f statements per note",
                      linha.empty() ? "" : "; ", n, bench::seconds(t0, t1) * 1000.0 / n, double(statements) / n);
        linha += parte;
    }
    // The handle is taken back before the connection closes, so db never holds a finished
    // connection.
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("%s\n", linha.c_str());
    return 0;
}
