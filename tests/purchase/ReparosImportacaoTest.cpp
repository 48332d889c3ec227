// The third-generation import screen's mends, driven as the clerk (or the unattended freight entry)
// drives it: the ST withheld earlier in the chain, a CT-e's paper notes, the boxes counted, the IPI
// situation learned, a bulletin another note took. Supplier 9471's codes
// "AB-1" to "AB-3" are material 4871 (location 2501); categories 5413 (which counts boxes) and 5414
// learn as the demo's 4870; freight category 5415 relates a CT-e's documents.
#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Screens.h"
#include "purchase/ImportacaoXmlV3.h"
#include "purchase/ImportacaoXmlV3Clerk.h"
#include "purchase/TelaNotaEntrada.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace {

using namespace platform::ui;
using importacaov3::LeDocumentoV3;
using importacaov3::TelaV3;

// ---- What the mapping shows in the "ICMS ST" band.

using mapeamentov3::MapeamentoXmlV3;

// The ST withheld earlier in the chain (ICMS60) is the item's retained ST: it fills the band, by
// the document or under the rules (their format), and never the ST of the operation itself.
TEST_F(MapeamentoXmlV3, TheSTWithheldEarlierInTheChainFillsTheICMSSTBandOnly) {
    struct Caso {
        const char* nome;
        std::string sql;
        // Formato, Base Cálculo, Alíq., Valor of the band; the operation's own ST rate, base, value.
        std::vector<std::string> retido, proprio;
    } casos[] = {
        {"by the document", "", {"1", "100", "18", "6"}, {"0", "-", "-"}},
        {"under the rules", std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") +
                                mapeamentov3::kRegras + mapeamentov3::kRegrasIpiPisCofins,
         {"2", "100", "18", "6"}, {"0", "-", "-"}},
    };
    fakes::NFe400 n;
    n.itens = 2;
    n.stRetido = {2};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.sql.empty()) adminSql(c.sql);
        abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
            mapeamentov3::informa(t, "16/12/2026", "4850");
            auto& d = *t.RxMemoryData;
            ASSERT_EQ(d.RecordCount(), 2);
            auto valores = [&d](std::initializer_list<const char*> campos) {
                std::vector<std::string> r;
                for (const char* f : campos) r.push_back(mapeamentov3::numero(d, f));
                return r;
            };
            d.First();
            EXPECT_EQ(valores({"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"}),
                      (std::vector<std::string>{"-", "-", "-"}));
            d.Next();
            EXPECT_EQ(d.FieldByName("IcmsDe").AsString(), QStringLiteral("060"));
            EXPECT_EQ(valores({"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"}),
                      c.retido);
            EXPECT_EQ(valores({"AliquotaIcmsST", "BaseCalculoIcmsST", "ValorIcmsST"}), c.proprio);
            // The grid shows the format by its name.
            EXPECT_EQ(t.cxGrid1DBBandedTableView1->ViewText(1, QStringLiteral("FORMATO_ICMS_ST_RETIDO")),
                      c.retido[0] == "1" ? QStringLiteral("ICMS Retido por ST")
                                         : QStringLiteral("ICMS/ST Apurado no Momento da Entrada no Estabelecimento"));
        });
        EXPECT_TRUE(script.Done());
    }
}

// The ICMS a CT-e's taker withheld (ICMS60) fills the freight row's band whichever way the row
// gets its rates; the carrier's presumed credit is no withheld tax, and a CT-e with its own ICMS
// leaves the band empty.
TEST_F(MapeamentoXmlV3, TheICMSTheCTesTakerWithheldFillsTheFreightsICMSSTBand) {
    const QString retido = QStringLiteral("<ICMS60><CST>60</CST><vBCSTRet>850.00</vBCSTRet><vICMSSTRet>102.00</vICMSSTRet>"
                                          "<pICMSSTRet>12.00</pICMSSTRet><vCred>10.20</vCred></ICMS60>");
    struct Caso {
        const char* nome;
        std::string sql;
        const char* categoria;
        QString icms;
        // Formato, Base Cálculo, Alíq., Valor of the band.
        std::vector<std::string> banda;
    } casos[] = {
        {"without parameter", "", "4851", retido, {"1", "850", "12", "102"}},
        {"with the category's parameter",
         "INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, "
         "unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
         "(4851, 'Frete', 4851, 'KG', '060', 12, '03', 0, '70', 1.65, 7.6)",
         "4851", retido, {"1", "850", "12", "102"}},
        {"under the rules", std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") +
                                mapeamentov3::kRegras + mapeamentov3::kRegrasIpiPisCofins,
         "4850", retido, {"2", "850", "12", "102"}},
        {"its own ICMS", "", "4851", QString(), {"-", "-", "-", "-"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(mapeamentov3::kSemParametroNemRegras);
        if (!c.sql.empty()) adminSql(c.sql);
        fakes::CTeFornecedor cte;
        cte.icms = c.icms;
        abre(fakes::DocumentoCTeFornecedor(cte), "CTE", [&](TelaV3& t) {
            mapeamentov3::informa(t, "16/12/2026", c.categoria);
            auto& d = *t.RxMemoryData;
            ASSERT_EQ(d.RecordCount(), 1);
            d.First();
            std::vector<std::string> banda;
            for (const char* f : {"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
                banda.push_back(mapeamentov3::numero(d, f));
            EXPECT_EQ(banda, c.banda);
            if (c.icms.isEmpty()) return;
            EXPECT_EQ(d.FieldByName("IcmsDe").AsString(), QStringLiteral("60"));
            // The withheld tax is not the freight's own ST.
            EXPECT_EQ(mapeamentov3::numero(d, "ValorIcmsST"), "-");
        });
        EXPECT_TRUE(script.Done());
    }
}

// ---- The save.

class ReparosGravacaoV3 : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_reparos_importacao_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::item::RegistraItemNotaEntrada();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
                 "DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T');"
                 "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES "
                 "(9471, 'AB-1', '4871'), (9471, 'AB-2', '4871'), (9471, 'AB-3', '4871');"
                 "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, utiliza_quantidade_caixa) "
                 "VALUES (5413, 'COMPRA EM CAIXAS (XML)', 1), (5414, 'COMPRA (XML)', 0);"
                 "UPDATE velmo.config_velmo SET inicio_nova_dev_financeira = NULL");
        adminSql(importacaov3::AprendidoComo4870Sql(5413) + ";" + importacaov3::AprendidoComo4870Sql(5414));
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
    }
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    // The screen shown for the document and the clerk's steps on it; left with "Sair" when the
    // steps did not close it.
    void importa(const QByteArray& xml, const std::function<void(TelaV3&)>& passos, const char* especie = "NFE") {
        TelaV3& t = LeDocumentoV3(tela, xml, especie);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& tela = static_cast<TelaV3&>(f);
            passos(tela);
            if (tela.isVisible()) tela.B_Sair->Press();
        });
        t.ShowModal();
        EXPECT_TRUE(script.Done());
    }
    static void preenche(TelaV3& t, const char* categoria) {
        t.edt_Data->TypeText(QStringLiteral("16/12/2026"));
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(QString::fromLatin1(categoria));
        t.SetActiveControl(t.edt_Data);
    }
    // "&Importar" on a document that saves: the success message and the note screen, closed.
    void gravaComSucesso(TelaV3& t) {
        script.Expect("MessageBox", QStringLiteral("Documento ") + t.NumeroNota + QStringLiteral(" - Dados Importados com sucesso."), IDOK);
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& f) { f.Close(); });
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
    }
    // "&Importar" that fails: the error form's text.
    QString gravaComErro(TelaV3& t) {
        QString erro;
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(t.isVisible());
        return erro;
    }
    // The demo supplier's NF-e `numero`: three items of 100,00, one instalment.
    static fakes::NFe400 nfe(int numero) {
        fakes::NFe400 n;
        n.numero = QString::number(numero);
        n.chave = fakes::ChaveNFe400(numero);
        n.itens = 3;
        n.valorTotal = QStringLiteral("300.00");
        n.dups = {{QStringLiteral("001"), QStringLiteral("2027-01-14"), QStringLiteral("300.00")}};
        return n;
    }
    std::string daNota(const fakes::NFe400& n) { return "(SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "')"; }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    QPointer<TelaV3> tela;
};

// Items 1 and 2 (ICMS 000) make one item row, with the boxes the clerk typed in "Qtde Cx/Pç" on the
// first where the category counts them; item 3 (situation 60) its own, with the ST the supplier
// says was withheld earlier in the chain as retained ST.
TEST_F(ReparosGravacaoV3, TheItemRowKeepsTheWithheldSTAndTheBoxesTheClerkTyped) {
    const struct Caso {
        const char* nome;
        int numero;
        const char* categoria;
        const char* caixas;  // typed on the first row (nullptr: the column is not shown)
        std::string item;
    } casos[] = {
        {"a category that counts boxes", 5390, "5413", "12", "4871|0.00|0.0000|0.00|-|12.00 ; 4871|100.00|18.0000|6.00|1|-"},
        {"one that does not", 5391, "5414", nullptr, "4871|0.00|0.0000|0.00|-|- ; 4871|100.00|18.0000|6.00|1|-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe400 n = nfe(c.numero);
        n.stRetido = {3};
        importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
            preenche(t, c.categoria);
            auto& g = *t.cxGrid1DBBandedTableView1;
            const GridColumn& caixas = g.Columns()[size_t(g.ColumnIndex(QStringLiteral("QtdeCxPc")))];
            EXPECT_EQ(caixas.Visible, c.caixas != nullptr);
            if (c.caixas) {
                EXPECT_TRUE(g.EditCell(0, QStringLiteral("QtdeCxPc"), QString::fromLatin1(c.caixas)));
                EXPECT_EQ(g.ViewText(0, QStringLiteral("QtdeCxPc")), QString::fromLatin1(c.caixas));
            }
            gravaComSucesso(t);
        });
        EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', codigo_material, base_calculo_icms_st_retido, aliquota_icms_st_retido, "
                           "valor_icms_st_retido, COALESCE(CAST(formato_icms_st_retido AS varchar), '-'), COALESCE(CAST(quantidade_caixa AS varchar), '-')), "
                           "' ; ' ORDER BY sequencial_item_entrada) "
                           "FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = " + daNota(n)),
                  c.item);
    }
}

// What the save learns of an item's IPI situation, the next import of the supplier in the same
// category finds: the situation of the document, or "000" without one, to what the clerk typed.
TEST_F(ReparosGravacaoV3, ASecondImportFindsTheIPISituationTheFirstLearned) {
    const struct Caso {
        const char* nome;
        QString ipi;  // the items' IPI group (empty: none)
        const char* de;
    } casos[] = {
        {"the document's situation", QStringLiteral("<IPI><cEnq>999</cEnq><IPINT><CST>52</CST></IPINT></IPI>"), "052"},
        {"no situation in the document", QString(), "000"},
    };
    int numero = 5392;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* vez : {"first", "second"}) {
            SCOPED_TRACE(vez);
            fakes::NFe400 n = nfe(numero++);
            n.ipi = {c.ipi, c.ipi, c.ipi};
            const bool primeira = std::string(vez) == "first";
            importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
                preenche(t, "5413");
                auto& g = *t.cxGrid1DBBandedTableView1;
                for (int l = 0; l < g.ViewRowCount(); ++l) {
                    if (primeira) EXPECT_TRUE(g.EditCell(l, QStringLiteral("IpiPara"), QStringLiteral("02")));
                    EXPECT_EQ(g.ViewText(l, QStringLiteral("IpiPara")), QStringLiteral("02"));
                }
                gravaComSucesso(t);
            });
            EXPECT_EQ(valorSql("SELECT string_agg(codigo_situacao_ipi_de || '>' || codigo_situacao_ipi_para, ' ' ORDER BY codigo_situacao_ipi_de) "
                               "FROM velmo_mat.depara_situacao_tributaria_ipi WHERE sequencial_categoria_entrada = 5413 AND codigo_situacao_ipi_de = '" +
                               std::string(c.de) + "'"),
                      std::string(c.de) + ">02");
        }
    }
}

// A return's bulletin the clerk added that another station's note took (or that went away) before
// "&Importar" stops the note with the bulletin's number: nothing written, the bulletin left on the
// other note.
TEST_F(ReparosGravacaoV3, ABulletinTakenMeanwhileStopsTheNoteAndSaysWhich) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, solicitar_boletim_ocorrencia, "
             "imprime_nota_devolucao) VALUES (5416, 'RETORNO COM B.O. (XML)', 1, 0);"
             "UPDATE velmo_fin.cliente SET id_entidade = NULL WHERE id_entidade = 9471;"
             "INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, cgc, razao_social) VALUES "
             "(5397, 9471, '11222333000181', 'ABATEDOURO 9471 (CLIENTE)');"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
             "data_emissao, codigo_fornecedor, valor_total) VALUES (5397, 1, 5397, '1', 'A', 'NFE', TIMESTAMP '2026-12-14 00:00:00', 9471, 10)");
    adminSql(importacaov3::AprendidoComo4870Sql(5416));
    const struct Caso {
        const char* nome;
        int numero, boletim;
        const char* entretanto;
        QString erro;
        std::string depois;
    } casos[] = {
        {"linked to another note", 5398, 5398, "UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 5397, nota_entrada = 1 "
         "WHERE id_boletim_ocorrencia_dev = 5398",
         QString::fromUtf8("Erro ao importar nota 5398 - 5398 - Operação não realizada! Problemas ao adicionar o B.O.! O B.O. 5398 já está "
                           "vinculado a outra Nota de Entrada."),
         "5397:1"},
        {"gone", 5399, 5399, "DELETE FROM velmo_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 5399;"
         "DELETE FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 5399",
         QString::fromUtf8("Erro ao importar nota 5399 - 5399 - Operação não realizada! Problemas ao adicionar o B.O.! O B.O. 5399 não foi "
                           "encontrado."),
         ""},
        {"still free", 5400, 5400, "SELECT 1", QString(), "self:1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string b = std::to_string(c.boletim);
        adminSql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, codigo_empresa, "
                 "codigo_cliente, nota_entrada, data, gera_recepcao_fisica) VALUES (" + b + ", 115, 'I', 1, 5397, 0, '2026-12-10', 0);"
                 "INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto) VALUES (" + b + ", 1)");
        const fakes::NFe400 n = nfe(c.numero);
        importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
            preenche(t, "5416");
            script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
                p.B_Localiza->Press();
                ASSERT_TRUE(p.Query->Locate(QString::fromUtf8("Número"), c.boletim));
                p.B_OK->Press();
            });
            EXPECT_TRUE(t.btnAdicionaBO->Press());
            EXPECT_EQ(t.cxGridBO->ViewRowCount(), 1);
            adminSql(c.entretanto);
            if (c.erro.isEmpty())
                gravaComSucesso(t);
            else
                EXPECT_EQ(gravaComErro(t), c.erro);
            EXPECT_FALSE(db().inTransaction());
        });
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'"),
                  c.erro.isEmpty() ? "1" : "0");
        std::string depois = c.depois;
        if (depois.rfind("self", 0) == 0) depois = valorSql("SELECT " + daNota(n)) + depois.substr(4);
        EXPECT_EQ(valorSql("SELECT COALESCE(string_agg(concat_ws(':', sequencial_nota_entrada, nota_entrada), ' '), '') "
                           "FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = " + b),
                  depois);
    }
}

// ---- A CT-e's paper notes.

// Freight category 5415 relates the CT-e's documents; its parameter maps the freight to 4871.
// Producer notes 5411 and 5412 share date, species, number and series and differ by value.
class ReparosDocumentosCTe : public ReparosGravacaoV3 {
protected:
    void SetUp() override {
        ReparosGravacaoV3::SetUp();
        adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, servicos, relacionar_documentos) "
                 "VALUES (5415, 'FRETE DE NOTAS DE PRODUTOR (XML)', 1, 1);"
                 "INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, "
                 "unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
                 "(5415, 'Frete', 4871, 'KG', '090', 12, '03', 0, '70', 1.65, 7.6);"
                 "INSERT INTO velmo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
                 "codigo_natureza_operacao_para) VALUES (5415, '6353', '1353');"
                 "DELETE FROM velmo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1353;"
                 "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) "
                 "SELECT 1353, CASE WHEN (SELECT e.uf FROM velmo_mat.fornecedor f JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
                 "WHERE f.codigo_fornecedor = 9471) = (SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1) THEN 'DE' ELSE 'FE' END, "
                 "'FRETE', 'E', 'FRETE';"
                 "INSERT INTO velmo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor, data_emissao, valor_total, "
                 "serie, especie) VALUES (5411, '123', '2026-12-10', 100, '1', 'NFP'), (5412, '123', '2026-12-10', 250, '1', 'NFP')");
    }
    // The carrier's CT-e `numero` over two producer notes and a paper note nobody has.
    static fakes::CTeFornecedor cte(int numero) {
        fakes::CTeFornecedor c;
        c.numero = QString::number(numero);
        c.chave = fakes::ComDigitoVerificador(QStringLiteral("4126121122233300018157001") +
                                              QStringLiteral("%1").arg(numero, 9, 10, QChar(u'0')) + QStringLiteral("100000321"));
        c.chavesNFe.clear();
        c.notas = {{"04", "1", "123", "2026-12-10", "250.00"}, {"04", "1", "123", "2026-12-10", "100.00"}, {"01", "2", "77", "2026-12-11", "50.00"}};
        c.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("850.00")}};
        return c;
    }
    std::string documentos(const fakes::CTeFornecedor& c) {
        return valorSql("SELECT string_agg(concat_ws('|', d.tipo, d.modelo, d.id_nota_fiscal_produtor, d.numero_documento, d.serie, "
                        "to_char(d.data_emissao, 'DD/MM/YYYY')), ' ; ' ORDER BY d.id_nota_entrada_documentos) FROM velmo_mat.nota_entrada_documentos d "
                        "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada WHERE n.chave_acesso = '" +
                        c.chave.toStdString() + "'");
    }
};

// The clerk sees the paper notes among the referenced documents, drawn as any row, and the save
// relates each producer note to its own (by its value) and keeps the one not found with its data.
TEST_F(ReparosDocumentosCTe, TheClerkSeesTheCTesPaperNotesAndTheSaveRelatesEachProducerNote) {
    const fakes::CTeFornecedor c = cte(5401);
    importa(fakes::DocumentoCTeFornecedor(c), [&](TelaV3& t) {
        auto& g = *t.cxGridDocReferenciados;
        QStringList linhas;
        for (int l = 0; l < g.ViewRowCount(); ++l) {
            QStringList celulas;
            for (const char* f : {"Mod", "Nota", "DataEmissao", "especie", "serie", "chaveacesso", "tipo_doc"})
                celulas << g.ViewText(l, QString::fromLatin1(f));
            linhas << celulas.join(u'|');
        }
        EXPECT_EQ(linhas.join(u'\n').toStdString(), "04|123|10/12/2026|NFP|1||\n04|123|10/12/2026|NFP|1||\n01|77|11/12/2026|NF|2||");
        preenche(t, "5415");
        EXPECT_FALSE(t.pnlDocRefNaoEncontrado->isVisible());
        gravaComSucesso(t);
    }, "CTE");
    EXPECT_EQ(documentos(c), "R|NFP|5412 ; R|NFP|5411 ; I|NF|77|2|11/12/2026");
}

// Unattended, as the freight entry drives the screen: the same rows, nothing shown.
TEST_F(ReparosDocumentosCTe, UnattendedTheCTesPaperNotesAreRelatedToTheEntry) {
    const fakes::CTeFornecedor c = cte(5402);
    EXPECT_EQ(importacaov3::ImportaCTeSemUsuario(c, 5415), QString());
    EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
    EXPECT_EQ(documentos(c), "R|NFP|5412 ; R|NFP|5411 ; I|NF|77|2|11/12/2026");
}

// The demo as the clerk reaches it by the screen's name: supplier 9471's CT-e 5390 over two producer
// notes of one number and a model 01 note nobody has, entered in category 5390.
class ReparosDemoV3 : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_reparos_demo_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::item::RegistraItemNotaEntrada();
    }
    static constexpr char kChave[] = "41261211222333000181570010000053901000053905";
};

TEST_F(ReparosDemoV3, TheDemoCTeOverPaperNotesRelatesEachProducerNote) {
    script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QString::fromLatin1(kChave));
    script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), int(mrNo));
    script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
        auto& t = static_cast<TelaV3&>(f);
        EXPECT_EQ(t.cxGridDocReferenciados->ViewRowCount(), 3);
        t.edt_Data->TypeText(rtl::Now().date().toString(QStringLiteral("dd/MM/yyyy")));
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(QStringLiteral("5390"));
        t.SetActiveControl(t.edt_Data);
        script.Expect("MessageBox", QStringLiteral("Documento 5390 - Dados Importados com sucesso."), IDOK);
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& d) { d.Close(); });
        t.B_Grava->Press();
    });
    EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', d.tipo, d.modelo, d.id_nota_fiscal_produtor, d.numero_documento, d.serie), ' ; ' "
                       "ORDER BY d.id_nota_entrada_documentos) FROM velmo_mat.nota_entrada_documentos d JOIN velmo_mat.nota_entrada n "
                       "ON n.sequencial_nota_entrada = d.sequencial_nota_entrada WHERE n.chave_acesso = '" + std::string(kChave) + "'"),
              "R|NFP|5390 ; R|NFP|5391 ; I|NF|5392|2");
}

}  // namespace
