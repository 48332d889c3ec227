// The second-generation import screen's save as the clerk runs it: the document read and shown,
// the entry date and category typed (the mapping pass builds the rows from demo category 4210:
// supplier 9471's "AB-1020" is material 4210 in KG at location 2501, CFOP 5101 as 1101, ICMS 000
// as 090, IPI 000 as 03, PIS/COFINS 07 as 70), the grid corrected where needed, "&Importar"
// pressed and the questions answered; then the rows written and what the clerk was shown.
#include <gtest/gtest.h>

#include "platform/db/Sql.h"
#include "purchase/ImportacaoXmlV2.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using namespace platform::ui;
using namespace importacaov2;

namespace {

class GravacaoXmlV2 : public ImportacaoXmlV2 {
protected:
    // The screen shown for the document, the clerk's steps on it; the screen is left with "Sair"
    // when the steps did not close it.
    void importa(const QByteArray& xml, const std::function<void(Tela&)>& passos, const char* especie = "NFE") {
        Tela& t = le(xml, especie);
        t.codigo_fornecedor = kFornecedor;
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](Form& f) {
            auto& tela = static_cast<Tela&>(f);
            passos(tela);
            if (tela.isVisible()) tela.B_Sair->Press();
        });
        t.ShowModal();
        EXPECT_TRUE(script.Done());
    }
    // Entry date and category, as the clerk types them.
    static void preenche(Tela& t, const QString& data = QStringLiteral("12/03/2015"), const QString& categoria = QStringLiteral("4210")) {
        t.edt_Data->TypeText(data);
        informaCategoria(t, categoria);
    }
    // "&Importar" on a document that saves: the success box and the new note in the note screen,
    // whose header is read as shown.
    void gravaComSucesso(Tela& t, const QString& numero = QStringLiteral("4711")) {
        script.Expect("MessageBox", QStringLiteral("Documento ") + numero + QStringLiteral(" - Dados Importados com sucesso."), IDOK);
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [this](Form& f) {
            auto& d = static_cast<purchase::TF_Nota_Entrada_Detalhe_Novo&>(f);
            notaMostrada = d.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
            d.Close();
        });
        t.B_Grava->Press();
    }
    // The document's notes: those of its access key in the company.
    static constexpr const char* kDaChave = "codigo_empresa = 1 AND chave_acesso = '41150311222333000181550010000047111000047111'";
    long long notas() { return std::stoll(valorSql(std::string("SELECT count(*) FROM velmo_mat.nota_entrada WHERE ") + kDaChave)); }
    std::string cabecalho(const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_mat.nota_entrada WHERE " + kDaChave);
    }
    std::string itens(const char* colunas) {
        return valorSql(std::string("SELECT COALESCE(string_agg(concat_ws('|', ") + colunas +
                        "), ';' ORDER BY i.sequencial_item_entrada), '') FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n "
                        "ON n.sequencial_nota_entrada = i.sequencial_nota_entrada WHERE n." + kDaChave);
    }
    long long notaMostrada = 0;
};

}  // namespace

// The demo supplier's document mapped by the category saves as an open imported note of the
// company, shown at once in the note screen.
TEST_F(GravacaoXmlV2, AMappedDocumentIsSavedAndOpenedInTheNoteScreen) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        gravaComSucesso(t);
        EXPECT_FALSE(t.isVisible());
    });
    ASSERT_EQ(notas(), 1);
    EXPECT_EQ(cabecalho("codigo_fornecedor, codigo_cliente IS NULL, codigo_empresa, serie, especie, to_char(data_emissao, 'DD/MM/YYYY'), "
                        "to_char(data_entrada, 'DD/MM/YYYY HH24:MI'), to_char(data_livro, 'DD/MM/YYYY'), despesas_acessorias, valor_total, "
                        "desconto_valor, total_produtos, senha IS NOT NULL, conferida, valor_ipi, valor_frete, situacao, "
                        "id_categoria_nota_entrada, tipo_frete, peso_bruto, peso_liquido, especie_volumes, substituicao_icms, origem, uf, "
                        "valor_servico, placa_veiculo, codigo_indice, chave_acesso, uf_placa, id_modelo_documento_efd, importada, "
                        "codigo_tipo_ligacao IS NULL, origem_frete IS NULL, usuario IS NOT NULL"),
              "9471|t|1|1|NFe|10/03/2015|12/03/2015 00:00|12/03/2015|0.25|50.00|0.50|50.00|t|N|0.75|2.00|A|4210|C|1.100|1.000|CAIXA|1.50|M|PR|"
              "0.00|ABC1234|1|41150311222333000181550010000047111000047111|PR|2701|1|t|t|t");
    EXPECT_EQ(std::to_string(notaMostrada), valorSql(std::string("SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE ") + kDaChave));
    EXPECT_EQ(itens("i.codigo_material, i.codigo_almoxarifado, i.codigo_unidade_medida, i.quantidade, i.quantidade_conversao, "
                    "i.valor_total, i.codigo_natureza_operacao, i.codigo_situacao_tributaria, i.situacao_ipi, i.situacao_pis, "
                    "i.credita_icms, i.credita_ipi, i.credita_pis, i.liberado_valor_icms_nfe"),
              "4210|2501|KG|10.000|10.0000|50.00|1101.000|090|03|70|0|0|0|1");
}
