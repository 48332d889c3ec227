// The NF-e hand-off of incoming notes of supplies the company issues itself (kind "ES"), as the
// purchase-note print calls it: the supplier is the recipient (the producer's registration and
// address for a rural property), the carrier always itself, the items those of the note.
#include <gtest/gtest.h>

#include "NFeHandOff.h"

using nfe_teste::NFeGolden;
using nfe_teste::Registros;

namespace {

using HandOffEntradaSuprimento = nfe_teste::HandOffCom<nfe_teste::kNFeEntradaSuprimento>;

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
