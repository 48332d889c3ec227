// The NF-e hand-off of outgoing notes that return goods to a supplier (kind "DE"): the supplier is
// the recipient, transport and weights are the return note's, the livestock and material items
// carry the note's highest operation code, and the incoming notes returned are referenced.
#include <gtest/gtest.h>

#include "NFeHandOff.h"

using nfe_teste::NFeGolden;
using nfe_teste::Registros;

namespace {

// Note 1240 sends back to the cattle supplier three steers of incoming note 900 (which has the
// supplier's access key) and ten bags of mineral salt of incoming note 901 (which has none), on
// the company's own fleet under the supplier's freight; note 1241 has no return note.
const char kDevolucaoFornecedor[] = R"SQL(
INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, codigo_cidade, uf,
  cep, telefone, inscricao_estadual, id_pais) VALUES
 (4461, 'PECUARIA', 'J', '55.666.777/0001-99', 'ESTRADA RURAL', NULL, 'ZONA RURAL', 4402, 'SP', '13100-000',
  '(19) 3555-0000', '222.333.444.555', 4401);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES
 (4461, 4461, 'PECUARIA BOA VISTA LTDA');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
  codigo_fornecedor, chave_acesso) VALUES
 (4461, 4401, 900, '1', '2026-11-20', 4461, '35261155666777000199550010000009001000000018'),
 (4462, 4401, 901, '2', '2026-11-25', 4461, NULL);
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
 (5201, 'S', 'DEVOLUCAO DE COMPRA PARA INDUSTRIALIZACAO'), (5202, 'S', 'DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, unidade_medida, codigo_classificacao_fiscal,
  descricao_faturamento) VALUES (4461, 2001, 'KG', 4401, 'BOI GORDO');
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao, codigo_classificacao_fiscal) VALUES
 ('SAL-25', 'SC', 'SAL MINERAL 25KG', 4401);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4461, 4401, 1240, '1', '2026-12-15'), (4462, 4401, 1241, '1', '2026-12-15');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, situacao, data_emissao,
  data_saida, total_produtos, valor_total, id_nota_fiscal, observacoes, observacoes_corpo, observacoes_adicionais) VALUES
 (4461, 1240, 4401, '1', 'G', '2026-12-15', '2026-12-15', 2100, 2100, 4461, NULL, 'ANIMAIS DEVOLVIDOS',
  'CONFORME ACORDO'),
 (4462, 1241, 4401, '1', 'G', '2026-12-15', '2026-12-15', 10, 10, 4462, NULL, NULL, NULL);
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES
 (44611, 4461, 1, 1, 5201, 0, 0, 0), (44612, 4461, 1, 1, 5202, 0, 0, 0);
INSERT INTO velmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor,
  sequencial_transportadora, tipo_frete, placa_veiculo, uf_placa, quantidade_volumes, especie_volumes, peso_liquido,
  peso_bruto) VALUES (4461, 4461, 4461, 4402, 'F', 'XYZ-9876', 'SP', 3, 'CABECAS', 1500, 1520);
INSERT INTO velmo_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, sequencial_nota_entrada,
  sequencial_produto, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, codigo_situacao_tributaria,
  situacao_pis, situacao_cofins) VALUES (44611, 4461, 4461, 4461, 'P', 3, 1500, 1.3, 0, '041', '007', '007');
INSERT INTO velmo_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, sequencial_nota_entrada,
  codigo_material, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, codigo_situacao_tributaria,
  situacao_pis, situacao_cofins) VALUES (44612, 4461, 4462, 'SAL-25', 'U', 10, 250, 15, 0, '090', '007', '007');
)SQL";

using HandOffDevolucaoFornecedor = nfe_teste::HandOffCom<kDevolucaoFornecedor>;

}  // namespace

// Both notes are asked for, but only 1240 has a return note, so the file name runs from 1240 to
// 1240. The one left out is reported with its number padded to nine digits, 1241 as 000001241.
TEST_F(HandOffDevolucaoFornecedor, TheReturnNoteGivesItsFileAndArchiveAndTheOtherIsListed) {
    confereDourado({4461, 4462}, "DE", "NFe_1240-1240_" + usuario + "_15122026093045.txt",
                   "devolucao_fornecedor_1240.txt", 4461, {"Nota: 000001241"});
    // Kind "DE" is an outgoing note, so the archive of incoming notes must stay empty even though
    // the items point to incoming notes 900 and 901.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.arquivo_texto_nfe_entrada"), "0");
}

TEST_F(HandOffDevolucaoFornecedor, SupplierAsRecipientAndCarrierHighestOperationCodeAndReferences) {
    // Only the note that has a return is generated, so the first record of each kind belongs to
    // 1240.
    const QByteArray arquivo = geraArquivo({4461}, "DE");
    const auto linha = [&](const char* id) { return Registros(arquivo, id); };
    // The note has tax rows under 5201 and 5202, and the description is that of 5202. The last 1
    // of this prefix marks an outgoing note, where an incoming one has 0. Only the start is
    // compared; the text is printed when it differs.
    EXPECT_TRUE(linha("B").value(0).startsWith(
        "B|35|000004461|DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO|0|55|1|1240|2026-12-15|2026-12-15|1|"))
        << linha("B").value(0).toStdString();
    // The steers came on note 900, whose access key was stored, so the key alone is the reference.
    EXPECT_EQ(linha("B13"), QStringList{"B13|35261155666777000199550010000009001000000018|"});
    // Without a key the reference is put together from note 901 itself: state 35, year and month
    // 2611 from its issue on 2026-11-25, the supplier's CNPJ as its issuer, model 01, series 2 and
    // the number.
    EXPECT_EQ(linha("B14"), QStringList{"B14|35|2611|55666777000199|01|2|901|"});
    // The name is the supplier's razao_social, not the shorter PECUARIA of its entity row. The
    // state registration is reduced to its digits.
    EXPECT_EQ(linha("E").value(0), "E|PECUARIA BOA VISTA LTDA|222333444555| |");
    EXPECT_EQ(linha("E02"), QStringList{"E02|55666777000199|"});
    // A null street number becomes SN and the missing complement a blank. The postal code and the
    // telephone keep only digits, so (19) 3555-0000 gives 1935550000.
    EXPECT_EQ(linha("E05").value(0),
              "E05|ESTRADA RURAL|SN| |ZONA RURAL|3509502|Campinas|SP|13100000|1058|BRASIL|1935550000|");
    // Livestock first, then the materials; every item under the note's highest operation code.
    const QStringList itens = linha("I");
    // An assertion that stops the test, because the next checks index the list.
    ASSERT_EQ(itens.size(), 2);
    // The quantity billed is the weight, not the head count: 1500 kg x 1.30 = 1950.00. The three
    // steers survive only in the description, as (3.000).
    EXPECT_EQ(itens[0], "I|2001| |BOI GORDO (3.000)|02013000| | |5202|KG|1500.0000|1.3000|1950.00| |KG|1500.0000|"
                        "1.3000| | | |");
    // The salt row has unit type 'U' and is billed by its ten bags, not by its 250 kg: 10 x 15 =
    // 150.00. With the steers' 1950.00 this closes the note's total of 2100.
    EXPECT_EQ(itens[1], "I|SAL-25| |SAL MINERAL 25KG (10.000)|02013000| | |5202|SC|10.0000|15.0000|150.00| |SC|"
                        "10.0000|15.0000| | | |");
    // The numbering runs on across the two item tables; restarting at the materials would give two
    // items the number 1.
    EXPECT_EQ(linha("H"), (QStringList{"H|1| |", "H|2| |"}));
    // A carrier without CNPJ digits on the supplier's freight: the supplier carries.
    EXPECT_EQ(linha("X").value(0), "X|1|");
    // The registration keeps its punctuation here, unlike in the recipient's record E, so the two
    // must not be formatted by the same rule.
    EXPECT_EQ(linha("X03").value(0), "X03|PECUARIA BOA VISTA LTDA|222.333.444.555|ESTRADA RURAL|SP|Campinas|");
    EXPECT_EQ(linha("X04"), QStringList{"X04|55666777000199|"});
    // The plate and its state still come from the return note, although the carrier's data were
    // replaced by the supplier's. The hyphen is dropped.
    EXPECT_EQ(linha("X18").value(0), "X18|XYZ9876|SP| |");
    // Volumes and weights are the return note's own. Adding up the items would give 1750 kg
    // instead of 1500.
    EXPECT_EQ(linha("X26").value(0), "X26|3|CABECAS| | |1500.000|1520.000|");
    EXPECT_TRUE(linha("X33").isEmpty());
    EXPECT_TRUE(linha("Y").isEmpty());
    // The general observations are null, hence the blank first text. The body and additional
    // observations follow in that order, each closed with a full stop.
    EXPECT_EQ(linha("Z").value(0), "Z| |ANIMAIS DEVOLVIDOS. CONFORME ACORDO.|");
}

// The same return seen through the web emitter's pages instead of the text file, to show that both
// item tables reach it too.
TEST_F(HandOffDevolucaoFornecedor, WebEmitterShowsTheReturnWithTheSupplierAndBothKindsOfItems) {
    const QList<QStringList> paginas = conferenciaWeb({4461}, "DE");
    // One note must give one entry; the test stops here otherwise, since the first entry is read
    // next.
    ASSERT_EQ(paginas.size(), 1);
    const QString pagina = paginas[0].join('\n');
    for (const char* texto : {"No. 1240", "PECUARIA BOA VISTA LTDA", "BOI GORDO", "SAL MINERAL 25KG"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(texto))) << texto << "\n" << pagina.toStdString();
    // indexOf gives -1 for a text that is absent, which would also count as smaller; the presence
    // checks above are what make this comparison of order meaningful.
    EXPECT_LT(pagina.indexOf("BOI GORDO"), pagina.indexOf("SAL MINERAL 25KG"));
}
