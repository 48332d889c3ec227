// The NF-e hand-off of incoming notes that take back a customer's goods (kind "DS"): the note is
// the company's own, the recipient the returning customer, the items those of the return with
// the returned weight, and the outgoing notes returned are referenced.
#include <gtest/gtest.h>

#include "NFeHandOff.h"

using nfe_teste::NFeGolden;
using nfe_teste::Registros;

namespace {

// Incoming note 321 takes back from the butcher 15 kg of note 1234 (which has its access key)
// and one unit of note 1236 (which has none), carried by the carrier on the customer's freight;
// incoming note 322 has no customer return and is left out.
const char kDevolucaoCliente[] = R"SQL(
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
 (1201, 'E', 'DEVOLUCAO DE VENDA');
UPDATE velmo_nfe.nota_fiscal SET chave_acesso = '35261200000000000191550010000012341000044011'
 WHERE id_nota_fiscal = 4401;
UPDATE velmo_ven.produto SET codigo_grupo_icms = 4401 WHERE sequencial_produto = 4402;
INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria,
  observacao) VALUES (4401, 4401, 3, '040', 'ICMS ISENTO CONFORME RICMS');
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4451, 4401, 321, '1', '2026-12-16'), (4452, 4401, 322, '1', '2026-12-16');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
  data_entrada, codigo_cliente, id_nota_fiscal, total_produtos, desconto_valor, valor_total, observacoes,
  observacoes_adicionais) VALUES
 (4451, 4401, 321, '1', '2026-12-16', '2026-12-17', 4401, 4451, 160, 0, 160, E'DEVOLUCAO\r\nPARCIAL',
  'Produto avariado no "transporte"'),
 (4452, 4401, 322, '1', '2026-12-16', '2026-12-17', 4401, 4452, 10, 0, 10, NULL, NULL);
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES
 (44511, 4451, 1, 1, 1201, 10, 12, 1.2), (44512, 4451, 3, 1, 1201, 160, 1.65, 2.64),
 (44513, 4451, 4, 1, 1201, 160, 7.6, 12.16);
INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente,
  sequencial_transportadora, tipo_frete, quantidade_devolvida, especie_volumes, peso_liquido, peso_bruto) VALUES
 (4451, 4451, 4401, 4401, 'F', 2, 'CAIXA', 16, 16.9);
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_nota_saida,
  sequencial_produto, tipo_unidade_medida, quantidade_devolvida, peso_devolvido, valor_unitario, desconto,
  codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms, valor_icms, situacao_pis, base_pis,
  percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins) VALUES
 (44511, 4451, 4401, 4402, 'P', 1, 15, 10, 0, 1201, '040', NULL, NULL, NULL, '001', 150, 1.65, 2.48, '001', 150,
  7.6, 11.4),
 (44512, 4451, 4403, 4401, 'P', 1, 1, 10, 0, 1201, '000', 10, 12, 1.2, '001', 10, 1.65, 0.16, '001', 10, 7.6, 0.76);
)SQL";

using HandOffDevolucaoCliente = nfe_teste::HandOffCom<kDevolucaoCliente>;

}  // namespace

TEST_F(HandOffDevolucaoCliente, TheReturnsNoteGivesItsFileAndArchiveAndTheOtherIsListed) {
    confereDourado({4451, 4452}, "DS", "NFe_321-321_" + usuario + "_15122026093045.txt", "devolucao_cliente_321.txt",
                   4451, {"Nota: 000000322"});
    EXPECT_EQ(arquivadas(), "");  // nothing archived among the outgoing notes
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in WHERE chave = 2"), "0");
}

TEST_F(HandOffDevolucaoCliente, ReturnedWeightReferencesAndTheReturnsTransport) {
    const QByteArray arquivo = geraArquivo({4451}, "DS");
    const auto linha = [&](const char* id) { return Registros(arquivo, id); };
    // An incoming note of the company's own, from its access key of kind "E".
    const std::string chave = valorSql("SELECT velmo_mat.chave_acesso_nfe(4451, 'E')");
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_EQ(linha("A").value(0), "A|2.00|NFe" + QString::fromStdString(chave) + "|");
    EXPECT_TRUE(linha("B").value(0).startsWith("B|35|000004451|DEVOLUCAO DE VENDA|0|55|1|321|2026-12-16|2026-12-17|0|"))
        << linha("B").value(0).toStdString();
    // The note with an access key is referenced by it, the other by its number.
    EXPECT_EQ(linha("B13"), QStringList{"B13|35261200000000000191550010000012341000044011|"});
    EXPECT_EQ(linha("B14"), QStringList{"B14|35|2612|00000000000191|01|1|1236|"});
    // The quantity is the returned weight, the value that of the returned quantity's base.
    const QStringList itens = linha("I");
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0], "I|1002| |CUPIM (1.000)|02013000| | |1201|KG|15.0000|10.0000|150.00| |KG|15.0000|10.0000| | | |");
    EXPECT_EQ(linha("W02").value(0), "W02|10.00|1.20|0.00|0.00|160.00|0.00| |0.00| |0.00|2.64|12.16|0.00|160.00|");
    EXPECT_EQ(linha("X").value(0), "X|1|");
    EXPECT_EQ(linha("X18").value(0), "X18| | | |");
    EXPECT_EQ(linha("X26").value(0), "X26|2|CAIXA| | |16.000|16.900|");
    EXPECT_TRUE(linha("X33").isEmpty());
    EXPECT_TRUE(linha("Y").isEmpty());
    // The fiscal text without line breaks; the quotes of the observations become blanks; the
    // ICMS group of the returned notes' products and the heading with the returned notes follow.
    const QString z = linha("Z").value(0);
    EXPECT_TRUE(z.startsWith("Z|DEVOLUCAOPARCIAL|Produto avariado no  transporte . ICMS ISENTO CONFORME RICMS "
                             "Entrada devolucao referente a: Nota fiscal Nro. 1234 emitida em: 15/12/2026"
                             " Nota fiscal Nro. 1236 emitida em: 15/12/2026|"))
        << z.toStdString();
}
