// The NF-e hand-off of the incoming notes of the cooperative members' milk (kind "EC"): read as
// the supplies' notes, with the member's property as a legal person when it has a CNPJ and the
// milk received and its composition rows as items, all exempt.
#include <gtest/gtest.h>

#include "NFeHandOff.h"

using nfe_teste::NFeGolden;
using nfe_teste::Registros;

namespace {

// Incoming note 777 takes 1000 litres of a member's milk with its fat bonus; the member's
// property has a CNPJ.
const char kCooperados[] = R"SQL(
INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_pessoa, cpf_cnpj, endereco, bairro, codigo_cidade, uf, cep,
  id_pais) VALUES (4491, 'MARIA SOUZA', 'F', '987.654.321-00', 'RUA DA COOPERATIVA', 'CENTRO', 4402, 'SP', '13020-000',
  4401);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (4491, 4491, 'MARIA SOUZA');
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, uf, inscricao_produtor, cgc)
 VALUES (4491, 'SITIO BOA AGUA', 'ESTRADA MUNICIPAL 5', '13020-500', 'SP', '55.444.333-2', '12345678000195');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
 (1102, 'E', 'COMPRA DE LEITE DE COOPERADOS');
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao, codigo_classificacao_fiscal) VALUES
 ('LEITE', 'L', 'LEITE CRU REFRIGERADO', 4401), ('GORD', 'KG', 'BONIFICACAO GORDURA', 4401);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4491, 4401, 777, '1', '2026-12-14');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
  data_entrada, codigo_fornecedor, id_propriedade_rural, id_nota_fiscal, sequencial_transportadora, tipo_frete,
  especie_volumes, total_produtos, valor_total, observacoes_adicionais) VALUES
 (4491, 4401, 777, '1', '2026-12-14', '2026-12-15', 4491, 4491, 4491, 4401, 'F', 'GRANEL', 2035, 2035,
  'LEITE DE COOPERADOS DEZ/2026');
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES (44911, 4491, 1, 1, 1102, 0, 0, 0);
INSERT INTO velmo_coop.item_recebimento (id_item_recebimento, sequencial_nota_entrada, codigo_material, quantidade,
  valor_unitario, codigo_natureza_operacao) VALUES (44911, 4491, 'LEITE', 1000, 2, 1102);
INSERT INTO velmo_coop.item_recebimento_composicao (id_item_recebimento_composicao, id_item_recebimento,
  codigo_material, quantidade, valor_unitario) VALUES (44911, 44911, 'GORD', 3.5, 10);
)SQL";

using HandOffCooperados = nfe_teste::HandOffCom<kCooperados>;

}  // namespace

// One note makes the run, so 777 stands as both first and last number in the file name. The stamp
// 15122026093045 is day, month, year and time run together, 15/12/2026 09:30:45.
TEST_F(HandOffCooperados, TheMilkNoteGivesItsFileAndItsIncomingArchive) {
    confereDourado({4491}, "EC", "NFe_777-777_" + usuario + "_15122026093045.txt", "cooperados_777.txt", 4491);
}

TEST_F(HandOffCooperados, ThePropertysCnpjTheMilkAndItsCompositionExempt) {
    // The file is generated once and every check below reads the same bytes, each picking its
    // records by their identifier.
    const QByteArray arquivo = geraArquivo({4491}, "EC");
    const auto linha = [&](const char* id) { return Registros(arquivo, id); };
    // The digits are the property's cgc. The member's own CPF, 987.654.321-00, must not take this
    // place while the property has a CNPJ.
    EXPECT_EQ(linha("E02"), QStringList{"E02|12345678000195|"});
    // The two sources mix here: the name is the member's, the registration the property's.
    // 55.444.333-2 loses its punctuation and is padded with zeros on the left to twelve digits,
    // 000554443332.
    EXPECT_EQ(linha("E").value(0), "E|MARIA SOUZA|000554443332| |");
    // The composition row becomes an item of its own after the milk it belongs to. It has no
    // operation code in its insert, yet comes out under 1102 like the milk. The values are 1000 x
    // 2 = 2000.00 and 3.5 x 10 = 35.00, together the note's total of 2035.
    EXPECT_EQ(linha("I"), (QStringList{
                              "I|LEITE| |LEITE CRU REFRIGERADO|02013000| | |1102|L|1000.0000|2.0000|2000.00| |L|"
                              "1000.0000|2.0000| | | |",
                              "I|GORD| |BONIFICACAO GORDURA|02013000| | |1102|KG|3.5000|10.0000|35.00| |KG|3.5000|"
                              "10.0000| | | |"}));
    // One record per item, so the bonus row needs its exemption as much as the milk. The inserted
    // item rows carry no tax situation at all; 40 here and 07 below come out without one.
    EXPECT_EQ(linha("N06"), (QStringList{"N06|0|40|", "N06|0|40|"}));
    EXPECT_EQ(linha("Q04"), (QStringList{"Q04|07|", "Q04|07|"}));
    EXPECT_EQ(linha("S04"), (QStringList{"S04|07|", "S04|07|"}));
    EXPECT_TRUE(linha("R").isEmpty());
    // The incoming note gives the kind of volume but no count; the 1000 equals the litres of milk
    // received. Weights that were not given are written as zeros, not blanks.
    EXPECT_EQ(linha("X26").value(0), "X26|1000|GRANEL| | |0.000|0.000|");
    EXPECT_TRUE(linha("B13").isEmpty());
    EXPECT_TRUE(linha("Y").isEmpty());
    // The first text is blank because the note has no general observations. The additional ones
    // are closed with a full stop and a blank.
    EXPECT_EQ(linha("Z").value(0), "Z| |LEITE DE COOPERADOS DEZ/2026. |");
}
