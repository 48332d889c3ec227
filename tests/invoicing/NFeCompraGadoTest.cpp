// The NF-e hand-off of the incoming notes the company issues for cattle purchases (kind "FE"): the
// rural producer is the recipient, the settlements give the payment kind, the carrier and the
// deductions, the purchase order's weighings the plate and weights, the cattle are the items.
#include <gtest/gtest.h>

#include "NFeHandOff.h"

using nfe_teste::NFeGolden;
using nfe_teste::Registros;

namespace {

// Incoming note 888 buys 17 head of cattle from a rural producer under purchase order 4481: two
// species and one item by description, one settlement paid in two instalments of 15 days with a
// discount, FUNRURAL and an advance, part of one slaughter batch, two producer notes, two
// weighings of which the later one has the plate; the reception came with the carrier 4401.
const char kCompraGado[] = R"SQL(
INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, codigo_cidade, uf,
  cep, id_pais) VALUES (4481, 'JOSE PEREIRA', 'F', '111.444.777-35', 'RUA DO GADO', '7', 'CENTRO', 4402, 'SP',
  '13010-200', 4401);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (4481, 4481, 'JOSE PEREIRA');
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, uf, inscricao_produtor, telefone)
 VALUES (4481, 'FAZENDA BOA VISTA', 'RODOVIA SP 101 KM 30', '13100-000', 'SP', '98.765.432-1', '(19) 3456-7890');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
 (1101, 'E', 'COMPRA DE GADO PARA ABATE');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, unidade_medida, codigo_classificacao_fiscal,
  descricao_faturamento) VALUES (4481, 2001, 'KG', 4401, 'BOI GORDO'), (4482, 2002, 'KG', 4401, 'VACA GORDA');
INSERT INTO velmo_pec.grupo_especie (id_grupo_especie, descricao) VALUES (4481, 'BOVINOS');
INSERT INTO velmo_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES
 (4481, 'BOI', 4481), (4482, 'VACA', 4481);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4481, 4401, 888, '1', '2026-12-14');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
  data_entrada, codigo_fornecedor, id_propriedade_rural, id_nota_fiscal, tipo_frete, quantidade_volumes,
  total_produtos, valor_total, observacoes, observacoes_adicionais) VALUES
 (4481, 4401, 888, '1', '2026-12-14', '2026-12-15', 4481, 4481, 4481, 'F', 17, 77000, 77000, 'ABATE EM 14/12',
  'COMPRA DE GADO');
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES (44811, 4481, 1, 1, 1101, 0, 0, 0);
INSERT INTO velmo_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,
  sequencial_produto, tipo_unidade_medida, quantidade, peso, valor_unitario, codigo_situacao_tributaria, situacao_pis,
  situacao_cofins) VALUES
 (44811, 4481, 4481, 4481, 'P', 10, 5000, 10, '041', '007', '007'),
 (44812, 4481, 4482, 4482, 'P', 5, 2000, 9, '041', '007', '007');
INSERT INTO velmo_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, sequencial_produto,
  descricao, tipo_unidade_medida, quantidade, peso, valor_unitario, codigo_situacao_tributaria, situacao_pis,
  situacao_cofins) VALUES (44811, 4481, 4481, 'BOI CASTRADO ACIMA DE 36 MESES', 'P', 2, 900, 10, '041', '007', '007');
INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado) VALUES (4481);
INSERT INTO velmo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora)
 VALUES (4481, 4481, 4401), (4482, 4481, 4402), (4483, 4481, NULL);
INSERT INTO velmo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, id_propriedade_rural,
  numero_nota_fiscal_produtor, data_emissao, valor_total) VALUES
 (44811, 4481, 4481, 150, '2026-12-10', 40000), (44812, 4481, 4481, 151, '2026-12-12', 37000);
INSERT INTO velmo_pec.pesagem (id_pesagem, codigo_empresa, data_criacao, tara, peso_bruto, peso_liquido, placa, uf_placa,
  id_ordem_compra_gado) VALUES
 (4481, 4401, '2026-12-13 08:00', 15000, 20000, 5000, NULL, NULL, 4481),
 (4482, 4401, '2026-12-13 09:00', 16000, 18900, 2900, 'DEF-5678', 'MS', 4481),
 (4483, 4401, '2026-12-13 10:00', 15000, 19000, 4000, 'XYZ-0001', 'PR', 4481);
UPDATE velmo_pec.pesagem SET cancelado = 1 WHERE id_pesagem = 4483;
INSERT INTO velmo_pec.acerto (id_acerto, id_ordem_compra_gado, id_recebimento_gado, valor_desconto, descricao_funrural,
  aliquota_funrural, valor_funrural, valor_icms_origem, valor_adiantamento, valor_irrf, valor_inss, valor_csll) VALUES
 (4481, 4481, 4481, 100, 'FUNRURAL', 1.5, 1155, 0, 5000, 0, 0, 0);
INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (4481, 4481);
INSERT INTO velmo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, dias, valor, data_vencimento) VALUES
 (44812, 4481, 15, 34745, '2027-01-14'), (44811, 4481, 15, 36000, '2026-12-30');
INSERT INTO velmo_pec.acerto_lote (id_acerto, id_lote_abate, integral) VALUES (4481, 9001, 0);
)SQL";

// The tests work on incoming note 4481 of kCompraGado; after the golden comparison they change its
// rows with SQL, generate the file again and look at single records. The amounts fit together:
// 5000 x 10 + 2000 x 9 + 900 x 10 gives 77000; the discount of 100, the FUNRURAL of 1155 and the
// advance of 5000 leave 70745, which is 34745 + 36000 in the instalments. The two weighings not
// cancelled add 5000 and 2900 to 7900, the weight of the three items.
class HandOffCompraGado : public nfe_teste::HandOffCom<kCompraGado> {
protected:
    // Generates the file anew on each call, so it sees the SQL run just before. If no record has
    // this id the result is an empty string, and the caller's comparison fails.
    QString registro(const char* id) {
        const QByteArray l = geraArquivo({4481}, "FE");
        return Registros(l, id).value(0);
    }
    // A second settlement of the note, in place of an earlier one, through the reception
    // `recebimento`, paid in `dias` days.
    void segundoAcerto(int recebimento, const char* dias) {
        // The rows that refer to settlement 4482 go before the settlement itself, and the inserts
        // run the other way round. Deleting first lets a test call this once per case with the
        // same keys. `dias` is pasted in as SQL text, so it has to be a number in writing.
        executaSql("DELETE FROM velmo_pec.acerto_forma_pagamento WHERE id_acerto = 4482;"
                   "DELETE FROM velmo_pec.acerto_nota_fiscal WHERE id_acerto = 4482;"
                   "DELETE FROM velmo_pec.acerto WHERE id_acerto = 4482;"
                   "INSERT INTO velmo_pec.acerto (id_acerto, id_ordem_compra_gado, id_recebimento_gado) VALUES (4482, "
                   "4481, " + std::to_string(recebimento) + ");"
                   "INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (4482, 4481);"
                   "INSERT INTO velmo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, dias, valor) "
                   "VALUES (44821, 4482, " + std::string(dias) + ", 10)");
    }
};

}  // namespace

// The expected name holds the note number twice, the user and the moment 15/12/2026 09:30:45, so
// the comparison needs a clock held at that second. The note's issue date, 14/12, is not in the
// name.
TEST_F(HandOffCompraGado, TheCattleNoteGivesItsFileAndItsIncomingArchive) {
    confereDourado({4481}, "FE", "NFe_888-888_" + usuario + "_15122026093045.txt", "compra_gado_888.txt", 4481);
}

// The kind is "0" when a settlement's days add up to 0, "1" when they are above 0, and "2" without
// a payment form or when the settlements disagree. The sum decides: in the second case one
// instalment has 30 days and the other still 0, which gives "1".
TEST_F(HandOffCompraGado, ThePaymentKindFollowsTheSettlementsDays) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* diasSegundoAcerto;  // null: the note's one settlement only
        const char* indPag;
    };
    // Each case goes on from the one before.
    const Caso casos[] = {
        {"days adding up to 0", "UPDATE velmo_pec.acerto_forma_pagamento SET dias = 0", nullptr, "0"},
        {"positive days", "UPDATE velmo_pec.acerto_forma_pagamento SET dias = 30 WHERE id_acerto_forma_pagamento = 44811",
         nullptr, "1"},
        {"no payment form", "DELETE FROM velmo_pec.acerto_forma_pagamento", nullptr, "2"},
        {"a settlement paid at once beside one paid in 15 days",
         "INSERT INTO velmo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, dias, valor)"
         " VALUES (44811, 4481, 15, 10)",
         "0", "2"},
        {"two settlements paid in 15 days", "SELECT 1", "15", "1"},
    };
    // The order of the cases matters. The third empties the payment table, which frees key 44811
    // for the insert of the fourth; the fourth leaves settlement 4481 at 15 days and 4482 at 0.
    // The fifth needs no change to the first settlement, hence its SELECT 1, and replaces the 0 of
    // the second by 15, so both agree.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        executaSql(k.sql);
        if (k.diasSegundoAcerto) segundoAcerto(4481, k.diasSegundoAcerto);
        // Part 0 is the record id B itself, so index 4 is the fourth field after it.
        EXPECT_EQ(registro("B").split('|').value(4), k.indPag);
    }
}

// The receptions of the settlements count, not those of the purchase order: order 4481 also has
// reception 4482 with carrier 4402 and 4483 with none, and the first case still expects carrier
// 4401. A settlement whose reception has no carrier counts as disagreeing, not as one to pass
// over.
TEST_F(HandOffCompraGado, TheCarrierIsTheReceptionsWhenEverySettlementNamesTheSameOne) {
    struct Caso {
        const char* nome;
        int recebimento;
        const char* x03;
        const char* documento;
    };
    const Caso casos[] = {
        {"the same carrier", 4481, "X03|TRANSPORTES RAPIDO| |RUA TRES 5|SP|Campinas|", "X04|44555666000172|"},
        {"another carrier", 4482, "X03| | | | | |", "X05| |"},
        {"a reception without carrier", 4483, "X03| | | | | |", "X05| |"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        segundoAcerto(k.recebimento, "15");
        // The test is about two neighbouring records, so it needs the whole file in order rather
        // than registro. indexOf compares entire lines, so the blanks of an X03 without carrier
        // have to match too.
        const QStringList linhas = QString::fromLatin1(geraArquivo({4481}, "FE")).split('\r');
        const qsizetype x03 = linhas.indexOf(QString::fromLatin1(k.x03));
        ASSERT_GE(x03, 0);
        EXPECT_EQ(linhas.value(x03 + 1), k.documento);
    }
}

TEST_F(HandOffCompraGado, TheProducerByCpfOrCnpjAndAForeignSupplierByItsOwnAddress) {
    QByteArray l = geraArquivo({4481}, "FE");
    EXPECT_EQ(Registros(l, "E").value(0), "E|JOSE PEREIRA|000987654321| |");
    EXPECT_EQ(Registros(l, "E03").value(0), "E03|11144477735|");
    // The address is the rural property's, not the RUA DO GADO of the producer's own row. The
    // property has neither number nor district here, which gives SN and Sem bairro.
    EXPECT_EQ(Registros(l, "E05").value(0),
              "E05|RODOVIA SP 101 KM 30|SN| |Sem bairro|3509502|Campinas|SP|13100000|1058|BRASIL|1934567890|");

    // The CPF stays in cpf_cnpj, so this also shows that a filled cgc goes first: the record
    // changes from E03 to E02.
    executaSql("UPDATE velmo_ven.entidade SET cgc = '12.345.678/0001-95' WHERE id_entidade = 4481");
    l = geraArquivo({4481}, "FE");
    EXPECT_EQ(Registros(l, "E02").value(0), "E02|12345678000195|");

    // The supplier becomes foreign, which changes the source of the address: the property is still
    // there, but the entity's own street, number and district are expected. City code, city and
    // state become 9999999, EXTERIOR and EX, although the row keeps its city 4402 and SP.
    executaSql("UPDATE velmo_ven.entidade SET cgc = NULL, tipo_entidade = 'E', endereco = 'RUTA 5', numero = '300',"
               " bairro = 'CAMPO', id_pais = 4402 WHERE id_entidade = 4481");
    l = geraArquivo({4481}, "FE");
    EXPECT_TRUE(Registros(l, "E05").value(0).startsWith("E05|RUTA 5|300| |CAMPO|9999999|EXTERIOR|EX|"))
        << Registros(l, "E05").value(0).toStdString();
}
