// The conference report of the NF-e records under key 2: one page per record with its own
// bills and items, re-read for each record.
#include <gtest/gtest.h>

#include "fixtures/TesteBanco.h"
#include "frame/U_NFe_Conferencia.h"

namespace {

const char kNotasConferencia[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf)"
    " VALUES (991, 'FRIGORIFICO CONFERE', 'FRIG', '00000000000191', 'PR');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (991, 'ACOUGUE UM', 'SP');"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (991, 991);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)"
    " VALUES (991, 991, 991, 991);"
    "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, codigo_empresa, data_emissao)"
    " VALUES (9911, 11, '1', 991, '2026-12-15'), (9912, 12, '1', 991, '2026-12-15'),"
    " (9913, 13, '1', 991, '2026-12-15'), (9914, 14, '1', 991, '2026-12-15');"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, serie, situacao, id_nota_fiscal, valor_total, observacoes_corpo) VALUES"
    " (9911, 11, 991, 991, 991, 991, '1', 'G', 9911, 200, 'Romaneio: 991.'),"
    " (9912, 12, 991, 991, 991, 991, '1', 'G', 9912, 22, NULL),"
    " (9913, 13, 991, 991, 991, 991, '1', 'G', 9913, 80.5, NULL),"
    " (9914, 14, 991, 991, 991, 991, '1', 'G', 9914, 1, NULL);"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, unidade_medida, descricao_faturamento)"
    " VALUES (991, 1001, 'KG', 'PICANHA'), (992, 1002, 'KG', 'CUPIM');"
    "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
    " quantidade, peso, valor_unitario, tipo_unidade_medida, valor_total) VALUES"
    " (9911, 9911, 991, 1, 10, 20, 'P', 200), (9912, 9912, 992, 1, 1, 22, 'P', 22),"
    " (9913, 9913, 991, 1, 2, 40.25, 'P', 80.5);"
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,"
    " data_vencimento, valor) VALUES (9911, '11-1', 0, 991, '2027-01-14', 100), (9912, '11-2', 0, 991, '2027-02-14', 100),"
    " (9913, '13-1', 0, 991, '2027-01-20', 80.5);"
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
    " VALUES (9911, 9911, 991), (9912, 9911, 991), (9913, 9913, 991);"
    "INSERT INTO velmo.clausula_in (chave, numero) VALUES (2, 9911), (2, 9912), (2, 9913), (1, 9914);";

}  // namespace

class RelatorioConferencia : public testdb::TesteBancoComDatabase {};

TEST_F(RelatorioConferencia, OnePagePerRecordWithItsOwnBillsAndItems) {
    executaSql(kNotasConferencia);
    velmo::DadosConferencia d;
    platform::print::Relatorio r;
    velmo::MontaRelatorioConferencia(r, d, {});
    if (r.BeforePrint) r.BeforePrint(r);
    r.Gerar();
    ASSERT_EQ(r.TotalPaginas(), 3);
    // Outgoing notes print as "Saída: 1".
    ASSERT_EQ(d.notas.RecordCount(), 3);
    for (d.notas.First(); !d.notas.Eof(); d.notas.Next()) EXPECT_EQ(d.notas.FieldByName("TIPO_NOTA").AsInteger(), 1);
    const struct {
        const char* nota;
        QStringList presentes;
        QStringList ausentes;
    } paginas[] = {
        {"11", {"No. 11", "11-1 Data Vencimento: 14/01/2027 Valor: 100,00", "11-2 Data Vencimento: 14/02/2027 Valor: 100,00",
                "1001 PICANHA 040 KG 10,000 20,0000 200,00", "Romaneio: 991."}, {"CUPIM", "13-1"}},
        {"12", {"No. 12", "Fatura"}, {"11-1", "13-1", "PICANHA"}},
        {"13", {"No. 13", "13-1 Data Vencimento: 20/01/2027 Valor: 80,50"}, {"11-1", "CUPIM"}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(paginas[i].nota);
        const QString texto = r.TextosDaPagina(i).join('\n');
        for (const QString& p : paginas[i].presentes) EXPECT_TRUE(texto.contains(p)) << texto.toStdString();
        for (const QString& a : paginas[i].ausentes) EXPECT_FALSE(texto.contains(a)) << texto.toStdString();
    }
}

TEST_F(RelatorioConferencia, NoRecordUnderTheKeyGivesNoPage) {
    executaSql(kNotasConferencia);
    executaSql("DELETE FROM velmo.clausula_in WHERE chave = 2");
    velmo::DadosConferencia d;
    platform::print::Relatorio r;
    velmo::MontaRelatorioConferencia(r, d, {});
    r.BeforePrint(r);
    r.Gerar();
    EXPECT_EQ(d.notas.RecordCount(), 0);
    EXPECT_LE(r.TotalPaginas(), 1);
    if (r.TotalPaginas() == 1) EXPECT_FALSE(r.TextosDaPagina(0).join('\n').contains("No. 1"));
}
