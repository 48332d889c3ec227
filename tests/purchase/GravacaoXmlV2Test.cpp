// The second-generation import screen's save as the clerk runs it: the document read and shown,
// the entry date and category typed (the mapping pass builds the rows from demo category 4210:
// supplier 9471's "AB-1020" is material 4210 in KG at location 2501, CFOP 5101 as 1101, ICMS 000
// as 090, IPI 000 as 03, PIS/COFINS 07 as 70), the grid corrected where needed, "&Importar"
// pressed and the questions answered; then the rows written and what the clerk was shown.
#include <gtest/gtest.h>

#include <QEvent>

#include "frame/U_Erro.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Clock.h"
#include "purchase/ImportacaoXmlV2.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using namespace platform::ui;
using namespace importacaov2;

namespace {

class GravacaoXmlV2 : public ImportacaoXmlV2 {
protected:
    // The save's cost update reaches the item screen, as the library's start-up registers it.
    void SetUp() override {
        ImportacaoXmlV2::SetUp();
        purchase::item::RegistraItemNotaEntrada();
    }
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
    // The document's notes: the live ones of its access key in the company.
    static constexpr const char* kDaChave =
        "codigo_empresa = 1 AND chave_acesso = '41150311222333000181550010000047111000047111' AND situacao <> 'C'";
    long long notas() { return std::stoll(valorSql(std::string("SELECT count(*) FROM velmo_mat.nota_entrada WHERE ") + kDaChave)); }
    std::string cabecalho(const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_mat.nota_entrada WHERE " + kDaChave);
    }
    std::string itens(const char* colunas) {
        return valorSql(std::string("SELECT COALESCE(string_agg(concat_ws('|', ") + colunas +
                        "), ';' ORDER BY i.sequencial_item_entrada), '') FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n "
                        "ON n.sequencial_nota_entrada = i.sequencial_nota_entrada WHERE n." + kDaChave);
    }
    // "&Importar" on a document the save refuses: the messages the clerk is shown, in order,
    // ending in the error form's text; the screen stays open with its rows.
    QString gravaRecusado(Tela& t, const std::vector<std::pair<const char*, QString>>& mensagens) {
        for (const auto& [tipo, texto] : mensagens) script.Expect(tipo, texto, IDOK);
        QString erro;
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        t.B_Grava->Press();
        EXPECT_TRUE(t.isVisible());
        EXPECT_FALSE(db().inTransaction());
        return erro;
    }
    // A mapping the category learned earlier.
    void aprendeCfop(const char* de, const char* para) {
        adminSql(std::string("INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
                             "codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4490 + ") +
                 std::to_string(++aprendidos) + ", 4210, '" + de + "', '" + para + "')");
    }
    // The document's notes cancelled, for the next case to save it again.
    void apagaNotas() { adminSql(std::string("UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE ") + kDaChave); }
    // The CT-e's freight rows, one per component, mapped by the clerk to these materials.
    static void mapeiaFretes(Tela& tela, const QStringList& materiais) {
        auto& g = *tela.cxGrid1DBBandedTableView1;
        for (int linha = 0; linha < int(materiais.size()); ++linha) {
            ASSERT_TRUE(g.EditCell(linha, QStringLiteral("ProdutoPara"), materiais[linha]));
            for (const auto& [coluna, codigo] : {std::pair{"CfopPara", "1353"}, {"IcmsPara", "000"}, {"IpiPara", "03"}, {"CofinsPara", "70"}})
                ASSERT_TRUE(g.EditCell(linha, QString::fromLatin1(coluna), QString::fromLatin1(codigo))) << coluna;
            ASSERT_TRUE(g.EditCell(linha, QStringLiteral("AliquotaIcms"), QStringLiteral("12")));
            // A freight component comes in no unit: the clerk gives its factor.
            ASSERT_TRUE(g.EditCell(linha, QStringLiteral("FatorConversao"), QStringLiteral("1")));
        }
    }
    // A CT-e shown, the entry date and the category typed, its freight rows mapped to these
    // materials, saved; with `doChamador` the caller names the category before the loading, as
    // the freight entry does.
    void importaCTe(const fakes::CTe200& cte, const QString& categoria, const QStringList& materiais, long long doChamador = 0) {
        Tela& t = le(fakes::DocumentoCTe(cte), "CTE");
        t.codigo_fornecedor = kFornecedor;
        if (doChamador) t.SetSeqCategoriaEntrada(doChamador);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](Form& f) {
            auto& tela = static_cast<Tela&>(f);
            preenche(tela, QStringLiteral("12/03/2015"), categoria);
            mapeiaFretes(tela, materiais);
            gravaComSucesso(tela, QStringLiteral("321"));
        });
        t.ShowModal();
        EXPECT_TRUE(script.Done());
    }
    int aprendidos = 0;
    long long notaMostrada = 0;
};

const QString kCancelada = QStringLiteral("Importação não realizada!\n\nOperação cancelada.");

}  // namespace

// The demo supplier's document mapped by the category saves as an open imported note of the
// company, shown at once in the note screen.
namespace {
struct ContaExibicoes : QObject {
    explicit ContaExibicoes(int& n) : n_(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++n_;
        return false;
    }
    int& n_;
};
}  // namespace

TEST_F(GravacaoXmlV2, AMappedDocumentIsSavedAndOpenedInTheNoteScreen) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        // The waiting panel shows while the note is opened, and is gone when the clerk is told.
        int mostrado = 0;
        ContaExibicoes conta(mostrado);
        t.pnlGerandoNota->installEventFilter(&conta);
        gravaComSucesso(t);
        EXPECT_EQ(mostrado, 1);
        EXPECT_TRUE(t.pnlGerandoNota->isHidden());
        EXPECT_EQ(t.pnlGerandoNota->Caption(), QStringLiteral("Aguarde, criando nota!"));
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

// Checks 1-4 stop the save before anything is written: the message, the focus on the edit at
// fault, no note and no transaction left open.
TEST_F(GravacaoXmlV2, AMissingOrFutureDateOrNoCategoryStopsTheSaveBeforeAnythingIsWritten) {
    const QDate amanha = rtl::Now().date().addDays(1);
    const struct {
        const char* nome;
        QString emissao, entrada, categoria, texto, foco;
    } casos[] = {
        {"no entry date", "2015-03-10T10:00:00-03:00", "", "4210", "4711 - Operação não realizada! Data Entrada deve ser informada", "edt_Data"},
        {"entry tomorrow", "2015-03-10T10:00:00-03:00", amanha.toString("dd/MM/yyyy"), "4210",
         "4711 - Operação não realizada! Data Entrada não pode ser superior a data atual.", "edt_Data"},
        // The document's emission date is not for the clerk to change: the focus stays.
        {"emission tomorrow", amanha.toString("yyyy-MM-dd") + "T10:00:00-03:00", "12/03/2015", "4210",
         "4711 - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", "edt_Data"},
        {"no category", "2015-03-10T10:00:00-03:00", "12/03/2015", "", "4711 - Operação não realizada! Categoria de Entrada deve ser informada.",
         "edt_CategoriaEntrada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe310 nfe;
        nfe.codigos = {QStringLiteral("AB-1020")};
        nfe.dhEmi = c.emissao;
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            if (!c.entrada.isEmpty()) t.edt_Data->TypeText(c.entrada);
            if (!c.categoria.isEmpty()) informaCategoria(t, c.categoria);
            script.Expect("MessageBox", c.texto, IDOK);
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Informação ::."));
            ASSERT_TRUE(t.ActiveControl());
            EXPECT_EQ(t.ActiveControl()->objectName(), c.foco);
            EXPECT_FALSE(db().inTransaction());
        });
        EXPECT_EQ(notas(), 0);
    }
}

// The PARA columns must be given on every row not marked "Agrupar Qtde" (a marked row without a
// material goes on to the next checks); the entry CFOP must have four digits. A document CFOP
// of an entry allows an entry CFOP of any direction (a wrong direction of 5, 6 or 7 the grid
// refuses as the code is mapped).
TEST_F(GravacaoXmlV2, TheMappedCodesAndTheEntryCfopAreCheckedRowByRow) {
    // A register that holds a three-digit entry nature.
    adminSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) "
             "VALUES (110, 'DE', 'ENTRADA ABREVIADA', 'E', 'ENTRADA ABREVIADA')");
    aprendeCfop("1102", "2102");
    aprendeCfop("5103", "110");
    const struct {
        const char* nome;
        QStringList codigos, cfops;
        bool marcaSegundo;
        std::vector<std::pair<const char*, QString>> mensagens;
        const char* titulo;
    } casos[] = {
        {"a row without material", {"AB-1020", "SEM-CADASTRO"}, {"5101", "5101"}, false,
         {{"MessageBox", "4711 - Existe campo Para do produto que deve ser informado."}}, "informação"},
        {"the same row marked", {"AB-1020", "SEM-CADASTRO"}, {"5101", "5101"}, true,
         {{"MessageDlg", "ATENÇÃO: O almoxarifado 0 não está permitido para o material/produto !\r\nVerifique no Cadastro de Materiais"}}, ""},
        {"no PARA CFOP", {"AB-1020"}, {"5949"}, false, {{"MessageBox", "4711 - Existe campo Para do CFOP que deve ser informado."}}, "Informação"},
        {"three digits", {"AB-1020"}, {"5103"}, false, {{"MessageDlg", "4711 - O Campo CFOP Para 110 não pode ser menor que 4 dígitos."}}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe310 nfe;
        nfe.itens = int(c.codigos.size());
        nfe.codigos = c.codigos;
        nfe.cfops = c.cfops;
        nfe.dups = {};
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            preenche(t);
            if (c.marcaSegundo) t.cxGrid1DBBandedTableView1->SetChecked(1, QStringLiteral("AgruparMaterial"), true);
            std::vector<std::pair<const char*, QString>> m;
            for (const auto& [tipo, texto] : c.mensagens) m.push_back({tipo, QString(texto).replace("\\r\\n", "\r\n")});
            EXPECT_EQ(gravaRecusado(t, m), kCancelada);
            if (*c.titulo) EXPECT_EQ(script.shown[script.shown.size() - 2].caption, QString::fromUtf8(c.titulo));
        });
        EXPECT_EQ(notas(), 0);
    }
    // A document CFOP of an entry allows any: a supplier of another state enters as 2102.
    adminSql("UPDATE velmo_ven.entidade SET uf = 'SC' WHERE id_entidade = 9471");
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    nfe.cfops = {QStringLiteral("1102")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        gravaComSucesso(t);
    });
    EXPECT_EQ(itens("i.codigo_natureza_operacao"), "2102.000");
}

// The titles must add up to the note's total to the whole real; without titles nothing is
// compared.
TEST_F(GravacaoXmlV2, TheTitlesMustAddUpToTheNotesTotal) {
    const struct {
        const char* nome;
        std::vector<fakes::DupFornecedor> dups;
        bool grava;
    } casos[] = {
        {"40 cents short", {{"001", "2015-04-10", "999.60"}}, true},
        {"60 cents short", {{"001", "2015-04-10", "999.40"}}, false},
        {"no titles", {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apagaNotas();
        fakes::NFe310 nfe;
        nfe.codigos = {QStringLiteral("AB-1020")};
        nfe.valorTotal = QStringLiteral("1000.00");
        nfe.dups = c.dups;
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            preenche(t);
            if (c.grava) gravaComSucesso(t);
            else
                EXPECT_EQ(gravaRecusado(t, {{"MessageBox", "4711 - Valor dos Títulos não confere com os itens da nota."}}), kCancelada);
        });
        EXPECT_EQ(notas(), c.grava ? 1 : 0);
    }
}

// Items of one material merge into one item row: the quantities add up, unless a row is marked
// "Agrupar Qtde", whose quantity is the item's; the value is always the sum. Items taxed apart
// stay apart.
TEST_F(GravacaoXmlV2, ItemsOfOneMaterialMergeByAgruparQtdeAndOnlyWhenTaxedAlike) {
    const struct {
        const char* nome;
        QStringList aliquotas;
        bool marcaTerceiro;
        const char* esperado;
    } casos[] = {
        {"summed", {"12.00", "12.00", "12.00"}, false, "4210|10.000|10.0000|150.00|3"},
        {"the marked quantity", {"12.00", "12.00", "12.00"}, true, "4210|5.000|5.0000|150.00|3"},
        {"two rates", {"12.00", "18.00", "12.00"}, false, "4210|7.000|7.0000|100.00|2;4210|3.000|3.0000|50.00|1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apagaNotas();
        fakes::NFe310 nfe;
        nfe.itens = 3;
        nfe.codigos = {QStringLiteral("AB-1020"), QStringLiteral("AB-1020"), QStringLiteral("AB-1020")};
        nfe.quantidades = {QStringLiteral("2.0000"), QStringLiteral("3.0000"), QStringLiteral("5.0000")};
        nfe.icmsAliquotas = c.aliquotas;
        nfe.valorTotal = QStringLiteral("150.00");
        nfe.dups = {};
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            preenche(t);
            if (c.marcaTerceiro) t.cxGrid1DBBandedTableView1->SetChecked(2, QStringLiteral("AgruparMaterial"), true);
            gravaComSucesso(t);
        });
        // The last column: how many document items the row holds, by its value of 50 each.
        EXPECT_EQ(itens("i.codigo_material, i.quantidade, i.quantidade_conversao, i.valor_total, CAST(i.valor_total / 50 AS integer)"),
                  c.esperado);
    }
}

// An NF-e item without bases: a credited ICMS takes the standard base (value less discount plus
// expenses and freight) and keeps the item's ICMS value; a credited IPI of 10 % is 10 % of that
// base while the document's IPI value stays beside it. Situations the clerk types in the grid.
TEST_F(GravacaoXmlV2, AnItemWithoutBasesTakesTheStandardBaseForItsCreditedTaxes) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    nfe.icmsBases = {QStringLiteral("0.00")};
    nfe.icmsAliquotas = {QStringLiteral("18.00")};
    nfe.icmsValores = {QStringLiteral("9.00")};
    nfe.ipiBases = {QStringLiteral("0.00")};
    nfe.ipiAliquotas = {QStringLiteral("10.00")};
    nfe.ipiValores = {QStringLiteral("7.00")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("IcmsPara"), QStringLiteral("000")));
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("IpiPara"), QStringLiteral("00")));
        gravaComSucesso(t);
        EXPECT_TRUE(t.geraCustoMedio);
    });
    EXPECT_EQ(itens("i.codigo_situacao_tributaria, i.credita_icms, i.aliquota_icms, i.aliquota_icms_nfe, i.base_icms, i.valor_icms, "
                    "i.situacao_ipi, i.credita_ipi, i.aliquota_ipi, i.aliquota_ipi_nfe, i.base_ipi, i.valor_ipi, i.valor_ipi_nfe"),
              "000|1|18.0000|18.0000|50.00|9.00|00|1|10.0000|10.0000|50.00|7.00|5.00");
}

// A stock location the material may not use is found after the header was written: its
// message, then the save's error, and no row of the note is left, nor anything it learned.
TEST_F(GravacaoXmlV2, ALocationNotAllowedForTheMaterialUndoesTheWholeNote) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    const QString antes = QString::fromStdString(valorSql("SELECT concat(last_value, is_called) FROM velmo_mat.sq_nota_entrada"));
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("CodigoAlmoxarifado"), QStringLiteral("9999")));
        // A mapping the save would learn before the items.
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("IpiPara"), QStringLiteral("00")));
        EXPECT_EQ(gravaRecusado(t, {{"MessageDlg", "ATENÇÃO: O almoxarifado 9999 não está permitido para o material/produto 4210!\r\n"
                                                   "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."}}),
                  kCancelada);
    });
    // The header had taken its key.
    EXPECT_NE(QString::fromStdString(valorSql("SELECT concat(last_value, is_called) FROM velmo_mat.sq_nota_entrada")), antes);
    EXPECT_EQ(notas(), 0);
    EXPECT_EQ(valorSql("SELECT codigo_situacao_ipi_para FROM velmo_mat.depara_situacao_tributaria_ipi WHERE id_depara_st_ipi = 4210"), "03");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.item_entrada i WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n "
                       "WHERE n.sequencial_nota_entrada = i.sequencial_nota_entrada)"),
              "0");
}

// The same document saved a second time is refused with the note that holds it: one note.
TEST_F(GravacaoXmlV2, TheSameDocumentSavedTwiceIsRefusedTheSecondTime) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        gravaComSucesso(t);
    });
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t, QStringLiteral("13/03/2015"));
        EXPECT_EQ(gravaRecusado(t, {{"MessageBox", "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema (Nota: 4711 - "
                                                   "Data Entrada: 12/03/2015)."}}),
                  kCancelada);
    });
    EXPECT_EQ(notas(), 1);
}

// The header's kind of freight by the document's: "0" is the issuer's (C), any other the
// recipient's (F).
TEST_F(GravacaoXmlV2, TheFreightKindFollowsTheDocuments) {
    for (const auto& [modFrete, tipo] : {std::pair{"0", "C"}, {"1", "F"}}) {
        SCOPED_TRACE(modFrete);
        apagaNotas();
        fakes::NFe310 nfe;
        nfe.codigos = {QStringLiteral("AB-1020")};
        nfe.modFrete = QString::fromLatin1(modFrete);
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            preenche(t);
            gravaComSucesso(t);
        });
        EXPECT_EQ(cabecalho("tipo_frete"), tipo);
    }
}

// A situation taken out of its register while the clerk maps the document says nothing about the
// credit: the save refuses it by its code and writes nothing.
TEST_F(GravacaoXmlV2, ASituationNoLongerRegisteredRefusesTheSave) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        adminSql("DELETE FROM velmo_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = '70'");
        EXPECT_EQ(gravaRecusado(t, {{"MessageBox", "4711 - Situação tributária de PIS/COFINS 70 não cadastrada. Por favor, verifique!"}}),
                  kCancelada);
    });
    EXPECT_EQ(notas(), 0);
}

// Once the note is committed, a failure of the closing steps says the document was saved, so
// nobody imports it again: here the price indexes the note list shows are away.
TEST_F(GravacaoXmlV2, AFailureAfterTheCommitSaysTheDocumentWasSaved) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        adminSql("ALTER TABLE velmo_fin.indice RENAME TO indice_fora");
        QString erro;
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        t.B_Grava->Press();
        EXPECT_EQ(erro, QStringLiteral("Documento 4711 gravado; falha ao abrir a nota: O banco de dados recusou a operação (código 42P01)."));
        adminSql("ALTER TABLE velmo_fin.indice_fora RENAME TO indice");
    });
    EXPECT_EQ(notas(), 1);
    EXPECT_EQ(itens("i.codigo_material"), "4210");
}

// A CT-e saves as a freight note of the issuer (CTe, C, its service value, no goods total), its
// cities by their IBGE codes (one unknown: none). Two freight components mapped to two materials
// are two items, each on its own value: its ICMS base and value, not the whole document's; and
// each component's mapping is learned.
TEST_F(GravacaoXmlV2, ACTeOfTwoComponentsSavesEachMaterialOnItsOwnBase) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
             "VALUES ('4491', 'PEDAGIO', 'KG', 'D', 2501);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4491', 2501)");
    fakes::CTe200 cte;
    cte.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("600.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("400.00")}};
    cte.municipioInicio = QStringLiteral("9999999");
    importaCTe(cte, QStringLiteral("4210"), {QStringLiteral("4210"), QStringLiteral("4491")});
    const std::string daChave = "chave_acesso = '41150311222333000181570010000003211000003218'";
    EXPECT_EQ(valorSql("SELECT concat_ws('|', especie, tipo_frete, valor_servico, total_produtos, valor_total, origem_frete IS NULL, "
                       "destino_frete) FROM velmo_mat.nota_entrada WHERE " + daChave),
              "CTe|C|1000.00|0.00|1000.00|t|5");
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', i.codigo_material, i.valor_total, i.codigo_natureza_operacao, i.credita_icms, "
                       "i.base_icms, i.valor_icms), ';' ORDER BY i.codigo_material) FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n "
                       "ON n.sequencial_nota_entrada = i.sequencial_nota_entrada WHERE n." + daChave),
              "4210|600.00|1353.000|1|600.00|72.00;4491|400.00|1353.000|1|400.00|48.00");
    // Each component's mapping is learned for the next CT-e of the category, under its own name.
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', material_descricao_de, codigo_material, cst_icms, aliquota_icms, cst_pis_cofins), ';' "
                       "ORDER BY material_descricao_de) FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 4210"),
              "FRETE PESO|4210|000|12.0000|70;PEDAGIO|4491|000|12.0000|70");
}

// The document's text stays with its note whole, however long.
TEST_F(GravacaoXmlV2, TheDocumentsTextIsKeptWholeWithItsNote) {
    fakes::NFe310 nfe;
    nfe.itens = 66;
    for (int i = 0; i < nfe.itens; ++i) nfe.codigos << QStringLiteral("AB-1020");
    nfe.dups = {};
    const QByteArray xml = fakes::DocumentoNFe(nfe);
    ASSERT_GT(xml.size(), 38000);
    importa(xml, [&](Tela& t) {
        preenche(t);
        gravaComSucesso(t);
    });
    EXPECT_EQ(cabecalho("arquivo_xml"), xml.toStdString());
}

// What the clerk mapped is learned for the supplier's next document: its codes as the document
// writes them (one code a material, the last one given; a code without digits too), the unit the
// material came in with its factor (a material's default unit keeps its own), and the category's
// mappings under the keys the mapping pass reads.
TEST_F(GravacaoXmlV2, TheMappedCodesAreLearnedForTheNextDocument) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
             "VALUES ('4491', 'PEDAGIO', 'KG', 'D', 2501);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4491', 2501)");
    // A document of these codes, a row without its material given the one typed, every row the
    // factor and the PARA codes typed.
    auto salva = [&](const QStringList& codigos, const QStringList& digitados, const QString& fator) {
        apagaNotas();
        fakes::NFe310 nfe;
        nfe.itens = int(codigos.size());
        nfe.codigos = codigos;
        nfe.unidades = {QStringLiteral("CX"), QStringLiteral("CX")};
        nfe.ipiAliquotas = {QString(), QStringLiteral("0.00")};
        nfe.dups = {};
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            preenche(t);
            auto& g = *t.cxGrid1DBBandedTableView1;
            for (int linha = 0; linha < int(codigos.size()); ++linha) {
                t.RxMemoryData->SetRecNo(linha + 1);
                if (t.RxMemoryData->FieldByName("ProdutoPara").AsString().isEmpty())
                    ASSERT_TRUE(g.EditCell(linha, QStringLiteral("ProdutoPara"), digitados[linha]));
                ASSERT_TRUE(g.EditCell(linha, QStringLiteral("FatorConversao"), fator));
                for (const auto& [coluna, codigo] : {std::pair{"CfopPara", "1101"}, {"IcmsPara", "000"}, {"IpiPara", "04"}, {"CofinsPara", "70"}})
                    ASSERT_TRUE(g.EditCell(linha, QString::fromLatin1(coluna), QString::fromLatin1(codigo))) << coluna;
            }
            gravaComSucesso(t);
        });
    };
    auto aprendido = [&](const char* sql) { return valorSql(sql); };
    salva({QStringLiteral("AB-1020"), QStringLiteral("ABC")}, {QString(), QStringLiteral("4491")}, QStringLiteral("12"));
    EXPECT_EQ(aprendido("SELECT string_agg(codigo_material_fornecedor || '>' || codigo_material, ' ' ORDER BY codigo_material) FROM "
                        "velmo_mat.material_fornecedor WHERE codigo_fornecedor = 9471 AND codigo_material IN ('4210', '4491')"),
              "AB-1020>4210 ABC>4491");
    EXPECT_EQ(aprendido("SELECT string_agg(concat_ws('|', codigo_material, unidade_medida_conversao, fator, unidade_default), ' ' ORDER BY 1) "
                        "FROM velmo_mat.conversao_unidade WHERE codigo_material = '4491'"),
              "4491|CX|12.000000|0");
    EXPECT_EQ(aprendido("SELECT concat_ws(' ', (SELECT string_agg(codigo_st_de || '>' || codigo_st_para, ',') FROM "
                        "velmo_mat.depara_situacao_tributaria WHERE sequencial_categoria_entrada = 4210), (SELECT string_agg("
                        "codigo_situacao_ipi_de || '>' || codigo_situacao_ipi_para, ',' ORDER BY 1) FROM velmo_mat.depara_situacao_tributaria_ipi "
                        "WHERE sequencial_categoria_entrada = 4210), (SELECT string_agg(codigo_st_pis_cofins_de || '>' || "
                        "codigo_st_pis_cofins_para, ',') FROM velmo_mat.depara_st_pis_cofins WHERE sequencial_categoria_entrada = 4210))"),
              "000>000 000>04,050>04 07>70");
    // The next document: "ABC" is the material learned, and a second code of material 4210 takes
    // the place of the first; the default unit keeps its factor.
    adminSql("UPDATE velmo_mat.conversao_unidade SET unidade_default = 1 WHERE codigo_material = '4491'");
    salva({QStringLiteral("AB-77"), QStringLiteral("ABC")}, {QStringLiteral("4210"), QString()}, QStringLiteral("10"));
    EXPECT_EQ(aprendido("SELECT string_agg(codigo_material_fornecedor || '>' || codigo_material, ' ' ORDER BY codigo_material) FROM "
                        "velmo_mat.material_fornecedor WHERE codigo_fornecedor = 9471 AND codigo_material IN ('4210', '4491')"),
              "AB-77>4210 ABC>4491");
    EXPECT_EQ(aprendido("SELECT fator FROM velmo_mat.conversao_unidade WHERE codigo_material = '4491' AND unidade_medida_conversao = 'CX'"),
              "12.000000");
}

// A material of direct application split over the orders' requests saves its cost lines: one per
// account and cost object, with the item's warehouse.
TEST_F(GravacaoXmlV2, ADirectApplicationItemSavesItsCostLines) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, aplicacao_direta, codigo_almoxarifado) "
             "VALUES ('4218', 'DETERGENTE INDUSTRIAL', 'KG', 'D', 1, 2501);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4218', 2501);"
             "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
             "VALUES ('4218', 'KG', 1, 1);"
             "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) "
             "VALUES (9471, 'DT-1', '4218');"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (4218, 'LIMPEZA');"
             "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (4218, 'ABATE'), (4219, 'DESOSSA');"
             "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
             "valor_total) VALUES (4218, 2024, 15, '4218', 1, 100), (4219, 2024, 15, '4218', 1, 300);"
             "INSERT INTO velmo_mat.processo_compra (ano_processo, numero_processo) VALUES (2024, 4218);"
             "INSERT INTO velmo_mat.solicitacao_compra (sequencial_solicitacao_compra, ano_processo, numero_processo, id_item_compra, "
             "codigo_material, tipo, codigo_empenho, codigo_objeto_custo) VALUES (4218, 2024, 4218, 4218, '4218', 2, 4218, 4218), "
             "(4219, 2024, 4218, 4219, '4218', 2, 4218, 4219)");
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("DT-1")};
    nfe.pedidos = {QStringLiteral("2024/15")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        gravaComSucesso(t);
    });
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', o.codigo_material, o.codigo_almoxarifado, o.codigo_empenho, o.codigo_objeto_custo, "
                       "o.valor), ';' ORDER BY o.id_objeto_custo_item_entrada) FROM velmo_mat.objeto_custo_item_entrada o JOIN "
                       "velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = o.sequencial_nota_entrada WHERE n." + std::string(kDaChave)),
              "4218|2501|4218|4218|12.50;4218|2501|4218|4219|37.50");
}

// The document's titles become the note's payables, numbered by their due dates, dated on the
// entry, of the company's default species.
TEST_F(GravacaoXmlV2, TheTitlesArePayablesNumberedByTheirDueDates) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    nfe.dups = {{"001", "2015-06-10", "10.00"}, {"002", "2015-04-10", "25.00"}, {"003", "2015-05-10", "15.00"}};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        gravaComSucesso(t);
    });
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', t.numero_titulo, t.codigo_fornecedor, to_char(t.data_emissao, 'DD/MM/YYYY'), "
                       "to_char(t.data_vencimento, 'DD/MM/YYYY'), t.valor, t.origem, t.codigo_empresa_local), ';' ORDER BY t.numero_titulo) "
                       "FROM velmo_fin.titulo_pagar t JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada "
                       "WHERE n." + std::string(kDaChave)),
              "4711-1|9471|12/03/2015|10/04/2015|25.00|M|1;4711-2|9471|12/03/2015|10/05/2015|15.00|M|1;"
              "4711-3|9471|12/03/2015|10/06/2015|10.00|M|1");
}

// A carrier's plan on a freight category: the titles go as the plan made them, the one it
// approves approved, and the session is out of the replication mode afterwards.
TEST_F(GravacaoXmlV2, TheCarriersPreApprovedTitleIsSavedApproved) {
    const long long categoria = planoTransportadora({{"30", 30}, {"70", 60}}, "S");
    fakes::CTe200 cte;
    importaCTe(cte, QString::number(categoria), {QStringLiteral("4210")}, categoria);
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', t.numero_titulo, t.valor, COALESCE(t.situacao_aprovacao, '-')), ';' ORDER BY "
                       "t.numero_titulo) FROM velmo_fin.titulo_pagar t JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = "
                       "t.sequencial_nota_entrada WHERE n.chave_acesso = '41150311222333000181570010000003211000003218'"),
              "321-1|300.00|A;321-2|700.00|-");
    EXPECT_EQ(db().scalar("SELECT COALESCE(NULLIF(current_setting('velmo.modo_replicacao', true), ''), '0')").toString(), QStringLiteral("0"));
}

// The orders the document refers to are linked to the note, and their items take what the note
// brought, unless the closing settles the orders from a date on or before the entry.
TEST_F(GravacaoXmlV2, TheReferredOrdersAreLinkedAndTakeTheDeliveredQuantity) {
    adminSql("INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
             "quantidade_recebida, valor_total) VALUES (4492, 2024, 15, '4210', 100, 0, 500)");
    for (const auto& [inicio, recebida] : {std::pair{"NULL", "10.0000"}, {"'2015-03-13'", "10.0000"}, {"'2015-03-12'", "0.0000"}}) {
        SCOPED_TRACE(inicio);
        apagaNotas();
        adminSql(std::string("UPDATE velmo_mat.item_compra SET quantidade_recebida = 0 WHERE id_item_compra = 4492;"
                             "UPDATE velmo.config_velmo SET inicio_baixa_oc_fechamento = ") + inicio);
        fakes::NFe310 nfe;
        nfe.codigos = {QStringLiteral("AB-1020")};
        nfe.pedidos = {QStringLiteral("2024/15")};
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            preenche(t);
            gravaComSucesso(t);
        });
        EXPECT_EQ(valorSql("SELECT string_agg(e.ano_ordem_compra || '/' || e.numero_ordem_compra, ' ') FROM velmo_mat.ordem_compra_entregue e "
                           "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = e.sequencial_nota_entrada WHERE n." +
                           std::string(kDaChave)),
                  "2024/15");
        EXPECT_EQ(valorSql("SELECT quantidade_recebida FROM velmo_mat.item_compra WHERE id_item_compra = 4492"), recebida);
    }
}

// A category that relates documents keeps those the CT-e refers to: a producer's note found by
// its date, kind, number, series and value; a note not found with its own data; an outgoing
// electronic note of the company by its key; an unknown key as unknown only.
TEST_F(GravacaoXmlV2, TheCTesReferredDocumentsAreRelatedToTheNote) {
    // Demo note 15301 is an outgoing NF-e of company 1.
    const std::string saida = "41261212345678000195558900000001534000153012", desconhecida = "41150399999999000199550010000000011000000015";
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, relacionar_documentos) "
             "VALUES (4493, 'FRETE RELACIONADO', 1, 1);"
             "INSERT INTO velmo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor, data_emissao, valor_total, "
             "serie, especie) VALUES (4493, '123', '2015-03-01', 100, '1', 'NFP')");
    // The documents of one CT-e are notes or electronic notes, never both.
    auto relacionados = [&](fakes::CTe200 cte, const std::string& chave) {
        cte.id = QString::fromStdString("CTe" + chave);
        importaCTe(cte, QStringLiteral("4493"), {QStringLiteral("4210")});
        return valorSql("SELECT string_agg(concat_ws('|', COALESCE(d.tipo, '-'), COALESCE(d.modelo, '-'), d.id_nota_fiscal_produtor, "
                        "d.nota_saida_relacionada, d.chave_acesso, d.numero_documento, d.serie, to_char(d.data_emissao, 'DD/MM/YYYY')), ';' "
                        "ORDER BY d.id_nota_entrada_documentos) FROM velmo_mat.nota_entrada_documentos d JOIN velmo_mat.nota_entrada n "
                        "ON n.sequencial_nota_entrada = d.sequencial_nota_entrada WHERE n.chave_acesso = '" + chave + "'");
    };
    fakes::CTe200 notas;
    notas.notas = {{"04", "1", "123", "2015-03-01", "100.00"}, {"01", "1", "124", "2015-03-02", "50.00"}};
    EXPECT_EQ(relacionados(notas, "41150311222333000181570010000003211000003218"), "R|NFP|4493;I|NF|124|1|02/03/2015");
    fakes::CTe200 eletronicas;
    eletronicas.notas = {};
    eletronicas.chavesNFe = {QString::fromStdString(saida), QString::fromStdString(desconhecida)};
    EXPECT_EQ(relacionados(eletronicas, "41150311222333000181570010000003221000003223"),
              "S|NFE|15301|" + saida + ";I|-");
}

// With a tax credited, the saved items get their average unit cost from their own stored rows:
// the goods less the credited taxes and the note discount's share, plus the expenses' share,
// over the stock quantity; the DIFAL form is the entry rules'. With no credit the save's own
// unit value stays. A CT-e's freight items credit ICMS on CFOP 1353 like any other.
TEST_F(GravacaoXmlV2, ACreditedTaxGivesTheSavedItemsTheirAverageUnitCost) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
             "VALUES ('4491', 'PEDAGIO', 'KG', 'D', 2501);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4491', 2501)");
    const struct {
        const char* nome;
        QString icmsPara, ipiPara, ipiAliquota, ipiValor;
        bool patrimonio;
        std::string esperado;
    } casos[] = {
        // 50.00 as written over 10 KG.
        {"nothing credited", "090", "03", "", "", false, "4210|5.0000"},
        // 50.00 - 5.94 (12 % of 49.50) - 0.50 + 0.25 = 43.81 over 10.
        {"ICMS credited", "000", "03", "", "", false, "4210|4.3810|U"},
        // The IPI of 7.00 paid, 5.00 (10 % of 50.00) credited: 45.81 over 10.
        {"ICMS and IPI credited", "000", "00", "10.00", "7.00", false, "4210|4.5810|U"},
        // An asset's depreciation base follows its new cost, to cents.
        {"asset category", "000", "03", "", "", true, "4210|4.3810|U|4.38"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET controle_patrimonial = ") + (c.patrimonio ? "1" : "0") +
                 " WHERE id_categoria_nota_entrada = 4210");
        fakes::NFe310 nfe;
        nfe.codigos = {QStringLiteral("AB-1020")};
        if (!c.ipiAliquota.isEmpty()) {
            nfe.ipiBases = {QStringLiteral("50.00")};
            nfe.ipiAliquotas = {c.ipiAliquota};
            nfe.ipiValores = {c.ipiValor};
        }
        importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
            preenche(t);
            ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("IcmsPara"), c.icmsPara));
            ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("IpiPara"), c.ipiPara));
            gravaComSucesso(t);
        });
        EXPECT_EQ(itens("i.codigo_material, i.valor_unitario, i.forma_calculo_difal, i.valor_base_depreciacao_bem"), c.esperado);
        apagaNotas();
    }
    // The freight of 600.00 and 400.00 less 12 % ICMS each, one unit each.
    fakes::CTe200 cte;
    cte.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("600.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("400.00")}};
    importaCTe(cte, QStringLiteral("4210"), {QStringLiteral("4210"), QStringLiteral("4491")});
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', i.codigo_material, i.quantidade_und, i.valor_unitario, i.forma_calculo_difal), ';' "
                       "ORDER BY i.codigo_material) FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n "
                       "ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
                       "WHERE n.chave_acesso = '41150311222333000181570010000003211000003218'"),
              "4210|1.0000|528.0000|U;4491|1.0000|352.0000|U");
}

// A cost that cannot be stored undoes the whole note and says so: no note left, no success told.
TEST_F(GravacaoXmlV2, ACostThatCannotBeStoredUndoesTheNote) {
    adminSql("CREATE FUNCTION velmo_mat.t_recusa_custo() RETURNS trigger LANGUAGE plpgsql AS "
             "$$BEGIN RAISE EXCEPTION 'Custo médio recusado.'; END$$;"
             "CREATE TRIGGER t_recusa_custo BEFORE UPDATE OF valor_unitario ON velmo_mat.item_entrada "
             "FOR EACH ROW EXECUTE FUNCTION velmo_mat.t_recusa_custo()");
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    importa(fakes::DocumentoNFe(nfe), [&](Tela& t) {
        preenche(t);
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("IcmsPara"), QStringLiteral("000")));
        EXPECT_EQ(gravaRecusado(t, {}), QStringLiteral("Importação não realizada!\n\nCusto médio recusado."));
    });
    EXPECT_EQ(notas(), 0);
}
