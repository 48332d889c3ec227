// The NF-e hand-off of stand-alone outgoing notes (kind "A"): their service items, the note a
// complementary note refers to, the note's own payment condition, vehicle and discounts, a rural
// producer as recipient, and the titles.
#include <gtest/gtest.h>

#include "NFeHandOff.h"

using nfe_teste::NFeGolden;
using nfe_teste::Registros;

namespace {

// Note 1250 complements the price of note 1234 for the butcher's rural property: a weighed item
// of a product and an item without a product code, two discount rows, freight and one title.
const char kNotaAvulsa[] = R"SQL(
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, nota_complemento) VALUES
 (4481, 'COMPLEMENTO DE PRECO', 1);
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, uf, inscricao_produtor) VALUES
 (4481, 'FAZENDA SANTA RITA', 'RODOVIA SP 340 KM 12', '13800-000', 'SP', '98.765.432-1');
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4481, 4401, 1250, '1', '2026-12-15');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie, situacao,
  data_emissao, data_saida, total_produtos, valor_total, valor_frete, sequencial_transportadora, tipo_frete,
  sequencial_categoria_pedido, sequencial_condicao_pagamento, id_nota_fiscal, id_propriedade_rural,
  sequencial_nota_complementada, placa_veiculo, uf_placa, quantidade_volumes, especie_volumes, peso_liquido,
  peso_bruto, observacoes_corpo, observacoes_adicionais) VALUES
 (4481, 1250, 4401, 4401, '1', 'G', '2026-12-15', '2026-12-15', 85, 105, 30, 4401, 'F', 4481, 4401, 4481, 4481, 4401,
  'DEF-4321', 'SP', 1, 'CAIXA', 5, 5.2, E'COMPLEMENTO\tDE PRECO', 'REF. NOTA 1234');
INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo) VALUES
 (4481, 4481, 6, 'CO'), (4482, 4481, 4, 'PR');
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao) VALUES
 (44811, 4481, 1, 1, 5101, 85, 12, 10.2, 'COMPLEMENTO');
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
  unidade, quantidade, peso, valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
  base_icms, aliquota_icms, valor_icms, situacao_pis, situacao_cofins) VALUES
 (44811, 4481, 1001, 'DIFERENCA DE PRECO CONTRA FILE', 'KG', 2, 25, 3, 75, 5101, '000', 75, 12, 9, '007', '007'),
 (44812, 4481, NULL, 'FRETE COMPLEMENTAR', NULL, 1, NULL, 10, 10, NULL, '000', 10, 12, 1.2, '007', '007');
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, codigo_cliente,
  data_vencimento, valor, titulo_adiantamento) VALUES (4481, '1250/1', 4401, 4401, '2027-01-15', 105, 0);
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (4481, 4481);
)SQL";

using HandOffAvulsa = nfe_teste::HandOffCom<kNotaAvulsa>;

}  // namespace

TEST_F(HandOffAvulsa, TheComplementaryNoteGivesItsFileAndArchive) {
    // The whole file is compared with the stored avulsa_1250.txt. Its name carries the first and
    // last note number, both 1250 here, then the user and the date and time of the hand-off.
    confereDourado({4481}, "A", "NFe_1250-1250_" + usuario + "_15122026093045.txt", "avulsa_1250.txt", 4481);
}

// Each case turns the same note 1250 into another kind of note with a few updates. Only the
// purpose, the referred note and the end of the Z text may change; items, totals, vehicle and
// titles must come out equal in all of them.
TEST_F(HandOffAvulsa, FinalityItemsVehicleDiscountsTitlesAndTheHeadingFollowTheNote) {
    const struct {
        const char* caso;
        // SQL run on top of the common rows; empty leaves the complementary note as it was
        // inserted.
        const char* ajuste;
        // The purpose expected in record B: "2" for the complementary note, "1" for the common
        // note and for the return.
        const char* finalidade;
        // Whether the file must refer to note 1234, both in B14 and at the end of Z.
        bool referencia;
        const char* devolucao = nullptr;  // the B14 line and the end of Z of a returned cattle purchase
        const char* fimDevolucao = nullptr;
    } casos[] = {
        {"nota complementar", "", "2", true},
        {"nota comum",
         "UPDATE velmo_ven.categoria_pedido SET nota_complemento = 0 WHERE sequencial_categoria_pedido = 4481;"
         "UPDATE velmo_mat.nota_saida SET sequencial_nota_complementada = NULL WHERE sequencial_nota_saida = 4481",
         "1", false},
        // A return of a cattle purchase: the settlement's incoming note is referred to instead.
        {"devolucao de compra de gado",
         "UPDATE velmo_ven.categoria_pedido SET nota_complemento = 0 WHERE sequencial_categoria_pedido = 4481;"
         "UPDATE velmo_mat.nota_saida SET sequencial_nota_complementada = NULL WHERE sequencial_nota_saida = 4481;"
         "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao) "
         " VALUES (4481, 4401, 777, '1', '2026-12-10');"
         "INSERT INTO velmo_pec.acerto (id_acerto, seq_nota_saida_devolucao) VALUES (4481, 4481);"
         "INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (4481, 4481)",
         "1", false, "B14|35|2612|00000000000191|01|1|777|",
         "; Saida devolucao referente a: Nota fiscal Nro. 777 emitida em: 10/12/2026|"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // The savepoint lets each case undo its own updates while the rows inserted for the test
        // stay in place.
        executaSql("SAVEPOINT caso");
        if (*k.ajuste) executaSql(k.ajuste);
        const QByteArray arquivo = geraArquivo({4481}, "A");
        // Gives the file's records with this identifier, or an empty list. The value(0) used below
        // then yields an empty string, so a missing record fails its comparison instead of reading
        // past the list.
        const auto linha = [&](const char* id) { return Registros(arquivo, id); };
        const QStringList b = linha("B").value(0).split('|');
        // Element 0 is the identifier itself, so an index is also the field's position in the
        // record. The size is asserted first because b[4] and b[16] are read next.
        ASSERT_EQ(b.size(), 20);
        EXPECT_EQ(b[4], "1");  // the note's own payment condition: on credit
        EXPECT_EQ(b[16], k.finalidade);
        // The complementary note refers to outgoing note 1234, the return to incoming note 777
        // found through the cattle settlement, and the common note has no B14 at all. In the line
        // for 777, 2612 is the year and month of its issue date, 2026-12-10.
        EXPECT_EQ(linha("B14"), k.referencia    ? QStringList{"B14|35|2612|00000000000191|01|1|1234|"}
                                : k.devolucao ? QStringList{QString::fromUtf8(k.devolucao)}
                                              : QStringList{});
        // The state registration is the rural property's: 98.765.432-1 loses its punctuation and
        // is filled with zeros on the left to twelve digits, 000987654321. The name is not the
        // property's FAZENDA SANTA RITA.
        EXPECT_EQ(linha("E").value(0), "E|ACOUGUE D OESTE  BOM PRECO |000987654321| |");
        // The address is the property's too. It has no number and no district, so SN and "Sem
        // bairro" take their places, and the postal code 13800-000 goes out as digits only.
        EXPECT_EQ(linha("E05").value(0),
                  "E05|RODOVIA SP 340 KM 12|SN| |Sem bairro|3509502|Campinas|SP|13800000|1058|BRASIL| |");
        const QStringList itens = linha("I");
        ASSERT_EQ(itens.size(), 2);
        // The weight is what gets billed: 25 kg at 3.00 make 75.00, while the 2 pieces only appear
        // in the description as (2.000).
        EXPECT_EQ(itens[0], "I|1001| |DIFERENCA DE PRECO CONTRA FILE (2.000)|02013000| | |5101|KG|25.0000|3.0000|75.00| "
                            "|KG|25.0000|3.0000| | | |");
        // Without a product code the item is identified by its operation, CFOP5101. It has no
        // operation of its own, unit or weight, so 5101 is the one the rest of the note uses, the
        // unit becomes UN and the quantity 1 is billed: 1 x 10.00.
        EXPECT_EQ(itens[1], "I|CFOP5101| |FRETE COMPLEMENTAR (1.000)|00000000| | |5101|UN|1.0000|10.0000|10.00| |UN|"
                            "1.0000|10.0000| | | |");
        // The discount 10.00 adds up both discount rows, 6 and 4. The total follows as 85 + 30
        // freight - 10 = 105, and the tax 10.20 is 12% of 85.
        EXPECT_EQ(linha("W02").value(0), "W02|85.00|10.20|0.00|0.00|85.00|30.00| |10.00| |0.00|0.00|0.00|0.00|105.00|");
        // The plate DEF-4321 loses its hyphen.
        EXPECT_EQ(linha("X18").value(0), "X18|DEF4321|SP| |");
        EXPECT_TRUE(linha("G").isEmpty());
        EXPECT_TRUE(linha("X33").isEmpty());
        // The billing heading carries the note's number and the total 105.00, equal to its single
        // title, which Y07 lists with its due date.
        EXPECT_EQ(linha("Y02"), QStringList{"Y02|1250|105.00| |105.00|"});
        EXPECT_EQ(linha("Y07"), QStringList{"Y07|1250/1|2027-01-15|105.00|"});
        const QString z = linha("Z").value(0);
        // The tab inside the first observation is removed without leaving a blank, hence
        // COMPLEMENTODE. Amounts in this free text use the decimal comma, unlike the other
        // records.
        EXPECT_TRUE(z.startsWith("Z| |Vlr frete: 30,00. COMPLEMENTODE PRECO. REF. NOTA 1234. Nat. Op.: 5101 "))
            << z.toStdString();
        // Comparing with the flag also checks the opposite: the other two cases must not end with
        // this sentence.
        EXPECT_EQ(z.endsWith("; Nota Complementar referente a: Nota fiscal Nro. 1234 emitida em: 15/12/2026|"),
                  k.referencia)
            << z.toStdString();
        if (k.fimDevolucao) EXPECT_TRUE(z.endsWith(QString::fromUtf8(k.fimDevolucao))) << z.toStdString();
        // Brings back the rows the next case starts from.
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(HandOffAvulsa, WebEmitterShowsTheServiceItemsAndTheTitle) {
    // One note must give exactly one page, and its lines are joined so that a text is found on
    // whichever line it stands.
    const QList<QStringList> paginas = conferenciaWeb({4481}, "A");
    ASSERT_EQ(paginas.size(), 1);
    const QString pagina = paginas[0].join('\n');
    // The note number, both service items, with and without a product code, and the number of the
    // title.
    for (const char* texto : {"No. 1250", "DIFERENCA DE PRECO", "FRETE COMPLEMENTAR", "1250/1"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(texto))) << texto << "\n" << pagina.toStdString();
}
