// The NF-e hand-off of incoming notes of supplies the company issues itself (kind "ES"), as the
// purchase-note print calls it: the supplier is the recipient (the producer's registration and
// address for a rural property), the carrier always itself, the items those of the note.
#include <gtest/gtest.h>

#include "NFeHandOff.h"

using nfe_teste::NFeGolden;
using nfe_teste::Registros;

namespace {

// Incoming note 555 buys firewood and bags from a rural producer, brought by the company's own
// fleet (a carrier without CNPJ) on the company's freight.
const char kEntradaSuprimento[] = R"SQL(
INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, codigo_cidade, uf,
  cep, id_pais) VALUES (4471, 'JOAO DA SILVA', 'F', '123.456.789-09', 'RUA CINCO', '50', 'CENTRO', 4402, 'SP',
  '13010-100', 4401);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (4471, 4471, 'JOAO DA SILVA');
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, uf, inscricao_produtor, telefone)
 VALUES (4471, 'SITIO ESPERANCA', 'ESTRADA DO SITIO KM 4', '13109-000', 'SP', '12.345.678-9', '(19) 99876-5432');
INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (4471, '55', 'NF-e');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
 (1101, 'E', 'COMPRA PARA INDUSTRIALIZACAO');
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao, codigo_classificacao_fiscal) VALUES
 ('LENHA', 'M3', 'LENHA DE EUCALIPTO', 4401), ('EMB-01', 'UN', 'EMBALAGEM PLASTICA', 4401);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4471, 4401, 555, '1', '2026-12-14');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
  data_entrada, codigo_fornecedor, id_propriedade_rural, id_nota_fiscal, id_modelo_documento_efd,
  sequencial_transportadora, tipo_frete, especie_volumes, peso_liquido, peso_bruto, total_produtos, valor_total,
  observacoes, observacoes_adicionais) VALUES
 (4471, 4401, 555, '1', '2026-12-14', '2026-12-15', 4471, 4471, 4471, 4471, 4402, 'C', 'GRANEL', 12000, 12500, 1250,
  1262.5, 'ENTREGA NA FAZENDA', 'PRODUTOR RURAL');
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES
 (44711, 4471, 1, 1, 1101, 0, 0, 0), (44712, 4471, 2, 1, 1101, 250, 5, 12.5);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
  valor_total, valor_unitario, codigo_natureza_operacao, detalhes, codigo_situacao_tributaria, situacao_ipi, base_ipi,
  aliquota_ipi, valor_ipi, situacao_pis, situacao_cofins) VALUES
 (44711, 4471, 'LENHA', 20, 1000, 50, 1101, NULL, '041', NULL, NULL, NULL, NULL, '007', '007'),
 (44712, 4471, 'EMB-01', 100, 250, 2.5, 1101, 'SACOS PARA RACAO 50KG', '040', '000', 250, 5, 12.5, '007', '007');
)SQL";

using HandOffEntradaSuprimento = nfe_teste::HandOffCom<kEntradaSuprimento>;

}  // namespace

TEST_F(HandOffEntradaSuprimento, TheNoteGivesItsFileAndItsIncomingArchive) {
    confereDourado({4471}, "ES", "NFe_555-555_" + usuario + "_15122026093045.txt", "entrada_suprimento_555.txt",
                   4471);
}

TEST_F(HandOffEntradaSuprimento, ProducerCarrierItselfCreditedIpiAndTheWeightsSwitch) {
    QByteArray l = geraArquivo({4471}, "ES");
    ASSERT_FALSE(l.isEmpty());
    const auto r = [&l](const char* id) { return Registros(l, id).value(0); };
    EXPECT_EQ(r("E"), "E|JOAO DA SILVA|000123456789| |");
    EXPECT_EQ(r("E03"), "E03|12345678909|");
    EXPECT_EQ(r("E05"),
              "E05|ESTRADA DO SITIO KM 4|SN| |Sem bairro|3509502|Campinas|SP|13109000|1058|BRASIL|9998765432|");
    // A carrier without CNPJ digits stays the carrier, whatever the freight.
    EXPECT_EQ(r("X"), "X|0|");
    EXPECT_EQ(r("X03"), "X03|FROTA PROPRIA| | | | |");
    EXPECT_EQ(r("X04"), "X04|00000000000000|");
    EXPECT_EQ(r("X26"), "X26|120|GRANEL| | |12000.000|12500.000|");
    EXPECT_TRUE(r("W02").contains("|0.00| |12.50|0.00|0.00|0.00|1262.50|")) << r("W02").toStdString();
    const QStringList itens = Registros(l, "I");
    ASSERT_EQ(itens.size(), 2);
    EXPECT_TRUE(itens[0].startsWith("I|LENHA| |LENHA DE EUCALIPTO|02013000| | |1101|M3|20.0000|50.0000|1000.00|"));
    EXPECT_TRUE(itens[1].startsWith("I|EMB-01| |SACOS PARA RACAO 50KG|02013000| | |1101|UN|100.0000|2.5000|250.00|"));
    EXPECT_EQ(r("Z"), "Z| |PRODUTOR RURAL. ENTREGA NA FAZENDA|");
    EXPECT_TRUE(r("B13").isEmpty());
    EXPECT_TRUE(r("Y").isEmpty());

    executaSql("UPDATE velmo_ven.parametros SET exibe_peso_nfe_entrada = 0 WHERE codigo_empresa = 4401");
    l = geraArquivo({4471}, "ES");
    EXPECT_EQ(r("X26"), "X26|120|GRANEL| | | | |");
}

TEST_F(HandOffEntradaSuprimento, WebEmitterShowsTheIncomingNoteWithItsSupplierAndItems) {
    const QList<QStringList> paginas = conferenciaWeb({4471}, "ES");
    ASSERT_EQ(paginas.size(), 1);
    const QString pagina = paginas[0].join('\n');
    for (const char* texto : {"No. 555", "JOAO DA SILVA", "LENHA DE EUCALIPTO", "SACOS PARA RACAO 50KG"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(texto))) << texto << "\n" << pagina.toStdString();
    EXPECT_EQ(valorSql("SELECT tipo_documento FROM velmo_nfe.vw_nfe2 WHERE id_nota = 4471"), "0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.vw_fatura2 WHERE id_nota = 4471"), "0");
}
