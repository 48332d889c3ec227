// The average unit costs an import updates after its save: with a tax credited (the save says
// so, whatever the first item's taxes), the note just written is put in the note list and each
// of its items is valued again by the item screen's rule (here the scripted item screen) and
// stored; without one, nothing is touched.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/FakeItemNotaEntrada.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"

using namespace platform::ui;
using fakes::FakeItemNotaEntrada;

namespace {

// The demo's imported note 2990 of company 1, its ten items at unit value 1.
class CustoMedioXmlV2 : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_custo_medio_xml_v2_");
        FakeItemNotaEntrada::Registra();
        adminSql("UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2990;"
                 "UPDATE velmo_mat.item_entrada SET valor_unitario = 1 WHERE sequencial_nota_entrada = 2990");
        // The first item credits nothing: the note screen's own refresh would leave the costs.
        adminSql("INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, substituicao_tributaria) "
                 "VALUES ('40', 2, 0) ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 2, substituicao_tributaria = 0;"
                 "UPDATE velmo_mat.item_entrada SET situacao_ipi = '03', codigo_situacao_tributaria = '40', situacao_pis = '70' "
                 "WHERE sequencial_item_entrada = 29901");
    }
    void TearDown() override {
        if (importacao) importacao->Free();
        FakeItemNotaEntrada::Remove();
        TelaNotaEntrada::TearDown();
    }
    QPointer<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> importacao;
};

}  // namespace

TEST_F(CustoMedioXmlV2, TheSavedNotesItemsAreValuedAgainOnlyWhenATaxWasCredited) {
    abreModulo(1);
    ASSERT_TRUE(purchase::F_Nota_Entrada_Detalhe_Novo.get());
    auto& item = *dynamic_cast<FakeItemNotaEntrada*>(purchase::F_Nota_Entrada_Detalhe_Item_Novo.get());
    item.custo = [](platform::db::DataSet& q) { q.FieldByName("VALOR_UNITARIO").SetValue(q.FieldByName("VALOR_UNITARIO_ITEM").Value()); };
    importacao = Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
    importacao->CodigoEmpresa = 1;
    const auto valores = [this] {
        return valorSql("SELECT string_agg(DISTINCT (valor_unitario = valor_unitario_item)::text, ',') FROM velmo_mat.item_entrada "
                        "WHERE sequencial_nota_entrada = 2990");
    };
    for (const bool credito : {false, true}) {
        SCOPED_TRACE(credito);
        item.chamadas.clear();
        importacao->geraCustoMedio = credito;
        importacao->atualizaDadosCustoMedioUnitario(2990);
        EXPECT_EQ(valores(), credito ? "true" : "false");
        EXPECT_EQ(item.chamadas.count(QStringLiteral("Valor_Unitario")) > 0, credito);
    }
    EXPECT_EQ(modulo->Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 2990);
}
