// The third-generation import screen's save as the clerk runs it: a supplier's NF-e 4.00 or CT-e
// read and shown, the entry date and the category typed (the demo's category 4700 maps supplier
// 9471's codes "AB-1" to "AB-3" to material 4700 at location 2501, CFOP 5101 as 1101, ICMS 00
// and 60 as 090, PIS/COFINS 07 as 70), "&Importar" pressed and the questions answered; then the
// rows written, what the authority received and what the clerk was shown.
#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Screens.h"
#include "purchase/ImportacaoXmlV3.h"
#include "purchase/TelaNotaEntrada.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace {

using namespace platform::ui;
using importacaov3::LeDocumentoV3;
using importacaov3::TelaV3;

class GravacaoXmlV3 : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_gravacao_xml_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::item::RegistraItemNotaEntrada();
        // The supplier's advances are no part of these cases.
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T')");
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
    }
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    TelaV3& le(const QByteArray& xml, const char* especie) { return LeDocumentoV3(tela, xml, especie); }
    // The screen shown for the document and the clerk's steps on it; left with "Sair" when the
    // steps did not close it.
    void importa(const QByteArray& xml, const std::function<void(TelaV3&)>& passos, const char* especie = "NFE") {
        TelaV3& t = le(xml, especie);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& tela = static_cast<TelaV3&>(f);
            passos(tela);
            if (tela.isVisible()) tela.B_Sair->Press();
        });
        t.ShowModal();
        EXPECT_TRUE(script.Done());
    }
    // The entry date and the category, as the clerk types them.
    static void preenche(TelaV3& t, const QString& categoria = QStringLiteral("4700"), const QString& data = QStringLiteral("16/12/2026")) {
        t.edt_Data->TypeText(data);
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(categoria);
        t.SetActiveControl(t.edt_Data);
    }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    QPointer<TelaV3> tela;
};

// The demo supplier's NF-e: three items, the last with its ICMS ST withheld, one instalment.
fakes::NFe400 nfe() {
    fakes::NFe400 n;
    // A key whose check digit the note screen's closing accepts.
    n.chave = QStringLiteral("41261211222333000181550010000012341000012346");
    n.itens = 3;
    n.stRetido = {3};
    n.valorTotal = QStringLiteral("300.00");
    n.dups = {{QStringLiteral("001"), QStringLiteral("2027-01-14"), QStringLiteral("300.00")}};
    return n;
}

TEST_F(GravacaoXmlV3, AnNFeSavedByTheClerkIsStoredClosedConfirmedAtTheAuthorityAndShown) {
    const fakes::NFe400 n = nfe();
    const QByteArray xml = fakes::DocumentoNFe400(n);
    long long mostrada = 0;
    importa(xml, [&](TelaV3& t) {
        preenche(t);
        script.Expect("MessageBox", QStringLiteral("Documento 1234 - Dados Importados com sucesso."), IDOK);
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&](Form& f) {
            auto& d = static_cast<purchase::TF_Nota_Entrada_Detalhe_Novo&>(f);
            mostrada = d.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
            d.Close();
        });
        t.B_Grava->Press();
        EXPECT_FALSE(t.isVisible());
    });
    const std::string chave = n.chave.toStdString();
    const std::string daChave = "FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + chave + "'";
    ASSERT_EQ(valorSql("SELECT count(*) " + daChave), "1");
    EXPECT_EQ(valorSql("SELECT sequencial_nota_entrada " + daChave), std::to_string(mostrada));
    EXPECT_EQ(valorSql("SELECT concat_ws('|', codigo_fornecedor, especie, situacao, total_produtos, valor_servico, valor_total, "
                       "id_categoria_nota_entrada, importada, id_contrato IS NULL, id_modalidade_transporte IS NULL) " + daChave),
              "9471|NFe|F|300.00|0.00|300.00|4700|1|t|t");
    EXPECT_EQ(valorSql("SELECT arquivo_xml = '" + QString::fromUtf8(xml).replace("'", "''").toStdString() + "' " + daChave), "t");
    // One confirmation of the operation for the key, signed and valid, and its history row.
    std::vector<fakes::FakeAutoridade::Requisicao> eventos;
    for (const auto& r : autoridade.requisicoes())
        if (r.servico == "NFeRecepcaoEvento4") eventos.push_back(r);
    ASSERT_EQ(eventos.size(), 1u);
    const std::string& m = eventos[0].mensagem;
    for (const std::string& parte : {std::string("<tpEvento>210200</tpEvento>"), std::string("<cOrgao>91</cOrgao>"),
                                     std::string("<nSeqEvento>1</nSeqEvento>"), "<chNFe>" + chave + "</chNFe>", std::string("-03:00</dhEvento>"),
                                     std::string("<Signature")})
        EXPECT_NE(m.find(parte), std::string::npos) << parte << "\n" << m;
    EXPECT_EQ(eventos[0].cStat, "135");
    EXPECT_EQ(valorSql("SELECT concat_ws('|', count(*), min(evento), bool_and(webservice_retorno LIKE '%135%')) FROM velmo_nfe.historico_manifesto "
                       "WHERE chave_acesso = '" + chave + "'"),
              "1|1|t");
}

}  // namespace
