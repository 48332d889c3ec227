// Hands 10 and 200 billed notes of 30 items to the text emitter: per note the item query, the
// block, the archive row, then the file. Prints the time and the statements per note, which
// should stay the same for both sizes. Needs the test cluster and its template database, or
// VELMO_BENCH_DSN naming a database with the schema.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "invoicing/U_NFe_Arquivo.h"
#include "invoicing/U_NFe_Gerador.h"
#include "invoicing/U_NFe_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

using Clock = std::chrono::steady_clock;

namespace {

// The header fields the writer reads; their contents do not change what is measured.
invoicing::nfe::Campos Cabecalho() {
    invoicing::nfe::Campos c;
    for (const char* n :
         {"versao", "id", "cUF", "cNF", "natOp", "indPag", "mod", "serie", "dEmi", "dSaiEnt", "tpNF", "cMunFG", "tpImp",
          "tpEmis", "cDV", "tpAmb", "finNFe", "procEmi", "verProc", "xNome", "xFant", "IE", "IEST", "IM", "CNAE", "CNPJ",
          "xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone", "xNomedest", "IEdest",
          "ISUF", "CNPJdest", "xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest",
          "CEPdest", "cPaisdest", "xPaisdest", "fonedest", "SEQUENCIAL_LOCAL_ENTREGA", "vBC_ICMS", "vICMS",
          "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI", "vPIS", "vCOFINS", "vOutro", "vNF",
          "modFrete", "xNome_TRANS", "IE_TRANS", "xEnder_TRANS", "xMun_TRANS", "UF_TRANS", "placa", "UF_placa", "RNTC",
          "qVol", "esp", "marca", "nVol", "pesoL", "pesoB", "nLacre", "infAdFisco", "infCpl"})
        c.definir(QString::fromLatin1(n), QStringLiteral(" "));
    c.definir("TAG_E02_03", "02");
    c.definir("CPF_CNPJ_TRANS", "X04|00000000000191");
    c.definir("SEQUENCIAL_LOCAL_ENTREGA", "");
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_nfe_texto", "nfe_texto");
    PGconn* conn = bench::connect(banco.dsn(), "nfe_texto");
    bench::mustRun(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (9903, 'Frigorífico Bench', 'FRIG');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (9903, 'Cliente', 'SP');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9903, 9903);
INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (9903, 9903, 9903, 9903);
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, unidade_medida, descricao_faturamento) VALUES (9903, 9903, 'KG', 'Corte');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                  codigo_cliente, serie, situacao)
SELECT 990000 + g, g, 9903, 9903, 9903, 9903, '1', 'G' FROM generate_series(1, 200) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria,
                                          codigo_natureza_operacao, situacao_pis, situacao_cofins)
SELECT 9900000 + g * 100 + i, 990000 + g, 9903, 2, 25, 10, 0, 'P', '000', 5101, '001', '001'
  FROM generate_series(1, 200) g, generate_series(1, 30) i;
INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)
SELECT 2 * (9900000 + g * 100 + i) + k, 9900000 + g * 100 + i, 12.5
  FROM generate_series(1, 200) g, generate_series(1, 30) i, generate_series(0, 1) k;
ANALYZE;)SQL", "nfe_texto");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    QTemporaryDir pasta;
    std::string linha;
    for (int n : {10, 200}) {
        bench::mustRun(conn, "DELETE FROM velmo_mat.arquivo_texto_nfe", "nfe_texto");
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        QList<invoicing::nfe::NotaLida> notas;
        for (int i = 1; i <= n; ++i) {
            invoicing::nfe::NotaLida nota;
            nota.sequencial = 990000 + i;
            nota.numero = i;
            nota.romaneio = "9903";
            nota.texto.cabecalho = Cabecalho();
            platform::db::Sql itens(invoicing::nfe::Q_NFItem_Faturamento_SQL);
            itens.Bind("SEQUENCIAL_NOTA", nota.sequencial);
            nota.texto.itens = invoicing::nfe::LinhasCampos(itens.Open());
            notas << nota;
        }
        invoicing::nfe::OpcoesTexto op;
        op.tpnf = "F";
        op.pasta = pasta.path();
        op.usuario = "BENCH";
        op.servidor = QDateTime::currentDateTime();
        const auto r = invoicing::nfe::GeraArquivoTexto(op, notas);
        const auto t1 = Clock::now();
        if (r.escritas.size() != n) {
            std::fprintf(stderr, "nfe_texto: %lld of %d notes written\n", static_cast<long long>(r.escritas.size()), n);
            return 2;
        }
        const long long statements = db.log().count() - antes;
        char parte[160];
        std::snprintf(parte, sizeof parte, "%s%d notes of 30 items: %.2f ms and %.1f statements per note",
                      linha.empty() ? "" : "; ", n, bench::seconds(t0, t1) * 1000.0 / n, double(statements) / n);
        linha += parte;
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("%s\n", linha.c_str());
    return 0;
}
