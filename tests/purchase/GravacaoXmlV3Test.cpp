// The third-generation import screen's save as the clerk runs it: a supplier's NF-e 4.00 or CT-e
// read and shown, the entry date and the category typed (the demo's category 4870 learned CFOP
// 5101 as 1101, ICMS 000 as 090 and 060 as 060, IPI 000 as 03, PIS/COFINS 07 as 70; supplier
// 9471's codes "AB-1" to "AB-3" are its material 4871, kept at location 2501), "&Importar" pressed and the questions answered; then the
// rows written, what the authority received and what the clerk was shown.
#include <gtest/gtest.h>

#include <QPointer>

#include <tuple>

#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Screens.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "purchase/ImportacaoXmlV3.h"
#include "purchase/TelaNotaEntrada.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "platform/rtl/ScopeExit.h"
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
        // The company maps by what the categories learned, without automatic entry taxes.
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
        // The supplier's advances are no part of these cases.
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T')");
        adminSql("INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES "
                 "(9471, 'AB-1', '4871'), (9471, 'AB-2', '4871'), (9471, 'AB-3', '4871')");
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
    }
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    virtual TelaV3& le(const QByteArray& xml, const char* especie) { return LeDocumentoV3(tela, xml, especie); }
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
    static void preenche(TelaV3& t, const QString& categoria = QStringLiteral("4870"), const QString& data = QStringLiteral("16/12/2026")) {
        t.edt_Data->TypeText(data);
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(categoria);
        t.SetActiveControl(t.edt_Data);
    }
    // What the category 4870 learned, for another category.
    void aprendeComo4870(int categoria) { adminSql(importacaov3::AprendidoComo4870Sql(categoria)); }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    QPointer<TelaV3> tela;
};

// The access key of the demo supplier's document `numero` of model `modelo` of December 2026, its
// check digit right.
QString chaveDocumento(const char* modelo, int numero) {
    const QString k = QStringLiteral("4126121122233300018") + QString::fromLatin1(modelo) + QStringLiteral("0010") +
                      QStringLiteral("%1").arg(numero, 8, 10, QChar(u'0')) + QStringLiteral("100001234");
    int soma = 0, peso = 2;
    for (qsizetype i = k.size() - 1; i >= 0; --i) {
        soma += k.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return k + QString::number(resto < 2 ? 0 : 11 - resto);
}
QString chaveNFe(int numero) { return fakes::ChaveNFe400(numero); }
QString chaveCTe(int numero) { return chaveDocumento("157", numero); }

// The demo supplier's NF-e: three items, the last with its ICMS ST withheld, one instalment.
fakes::NFe400 nfe(int numero = 1234) {
    fakes::NFe400 n;
    n.numero = QString::number(numero);
    n.chave = chaveNFe(numero);
    n.itens = 3;
    n.stRetido = {3};
    n.valorTotal = QStringLiteral("300.00");
    n.dups = {{QStringLiteral("001"), QStringLiteral("2027-01-14"), QStringLiteral("300.00")}};
    return n;
}

// "&Importar" on a document that saves: the success message and the note screen, closed.
void gravaComSucesso(TelaV3& t, DialogScript& script) {
    script.Expect("MessageBox", QStringLiteral("Documento ") + t.NumeroNota + QStringLiteral(" - Dados Importados com sucesso."), IDOK);
    script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& f) { f.Close(); });
    t.B_Grava->Press();
}

// "&Importar" on a document the save refuses after its message: the messages the clerk is
// shown, in order, then the error form's text (empty when the refusal was the message alone).
QString gravaRecusado(TelaV3& t, DialogScript& script, const std::vector<std::pair<const char*, QString>>& mensagens, bool comErro) {
    for (const auto& [tipo, texto] : mensagens) script.Expect(tipo, texto, tipo == std::string("MessageDlg") && texto.contains(u'?') ? int(mrNo) : IDOK);
    QString erro;
    if (comErro)
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    t.B_Grava->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(t.isVisible());
    return erro;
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
              "9471|NFe|F|300.00|0.00|300.00|4870|1|t|t");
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

    // The same document again is refused: it would be booked and paid twice.
    importa(xml, [&](TelaV3& t) {
        preenche(t);
        EXPECT_EQ(gravaRecusado(t, script,
                                {{"MessageBox", QString::fromUtf8("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema "
                                                                  "(Nota: 1234 - Data Entrada: 16/12/2026).")}},
                                true),
                  QString::fromUtf8("Erro ao importar nota 1234 - Operação cancelada."));
    });
    EXPECT_EQ(valorSql("SELECT count(*) " + daChave), "1");
}


// Items of materials whose codes hold letters are written each on its own row.
TEST_F(GravacaoXmlV3, ItemsOfMaterialsWithLetterCodesAreWrittenEachOnItsOwnRow) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) VALUES "
             "('CX-A', 'CAIXA A', 'KG', 'D', 2501), ('CX-B', 'CAIXA B', 'KG', 'D', 2501);"
             "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES "
             "('CX-A', 'KG', 1, 1), ('CX-B', 'KG', 1, 1);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('CX-A', 2501), ('CX-B', 2501);"
             "UPDATE velmo_mat.material_fornecedor SET codigo_material = CASE codigo_material_fornecedor WHEN 'AB-1' THEN 'CX-A' ELSE 'CX-B' END "
             "WHERE codigo_fornecedor = 9471 AND codigo_material_fornecedor IN ('AB-1', 'AB-2')");
    fakes::NFe400 n = nfe(4730);
    n.itens = 2;
    n.stRetido.clear();
    importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
        preenche(t);
        gravaComSucesso(t, script);
    });
    EXPECT_EQ(valorSql("SELECT string_agg(i.codigo_material || ':' || i.quantidade, ' ' ORDER BY i.codigo_material) FROM velmo_mat.item_entrada i "
                       "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada WHERE n.chave_acesso = '" +
                       n.chave.toStdString() + "'"),
              "CX-A:10.000 CX-B:10.000");
}

// Before the transaction: each check shows its message and nothing is written.
TEST_F(GravacaoXmlV3, TheChecksBeforeTheTransactionStopTheSaveWithTheirMessage) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, contrato_despesa) "
             "VALUES (4703, 'DESPESA COM CONTRATO (XML)', 1)");
    const QDate amanha = rtl::Now().date().addDays(1);
    const QString hoje = rtl::Now().date().toString("dd/MM/yyyy");
    const struct Caso {
        const char* nome;
        QString emissao, entrada, categoria, contrato, vencimento, texto, foco;
        bool outroFornecedor = false;
    } casos[] = {
        {"entry tomorrow", "2026-12-15T08:30:00-03:00", amanha.toString("dd/MM/yyyy"), "4870", "", "",
         "Operação não realizada! Data Entrada não pode ser superior a data atual.", "edt_Data"},
        {"emission tomorrow", amanha.toString("yyyy-MM-dd") + "T08:30:00-03:00", hoje, "4870", "", "",
         // The document's emission date is not for the clerk to change: the focus stays.
         "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", "edt_Data"},
        {"contract with letters", "2026-12-15T08:30:00-03:00", "16/12/2026", "4703", "12A", "16/12/2026",
         "Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório.", ""},
        {"instalment due the day before", "2026-12-15T08:30:00-03:00", "16/12/2026", "4703", "12", "15/12/2026",
         "Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato", ""},
        {"titles of another supplier", "2026-12-15T08:30:00-03:00", "16/12/2026", "4870", "", "", "Operação não realizada!", "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe400 n = nfe();
        n.dhEmi = c.emissao;
        n.dups = {{QStringLiteral("001"), QStringLiteral("2027-01-14"), QStringLiteral("150.00")},
                  {QStringLiteral("002"), QStringLiteral("2027-02-14"), QStringLiteral("150.00")}};
        importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
            preenche(t, c.categoria, c.entrada);
            EXPECT_EQ(t.gbContratoDespesas->isVisible(), c.categoria == QLatin1String("4703"));
            if (!c.contrato.isEmpty()) t.edtContrato->TypeText(c.contrato);
            if (!c.vencimento.isEmpty()) t.edtDataVencimento->TypeText(c.vencimento);
            std::vector<std::pair<const char*, QString>> mensagens;
            if (c.outroFornecedor) {
                // The clerk gives the current title to another supplier and answers No.
                ASSERT_TRUE(t.cxGridTitulos->EditCell(1, QStringLiteral("Fornecedor"), QStringLiteral("4201")));
                mensagens.push_back({"MessageDlg", QString::fromUtf8("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de "
                                                                     "Entrada.\rDeseja realmente importar a nota, sendo o fornecedor do título "
                                                                     "diferente do fornecedor da nota?")});
            }
            mensagens.push_back({"MessageBox", c.texto});
            gravaRecusado(t, script, mensagens, false);
            EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Informação ::."));
            if (!c.foco.isEmpty()) {
                ASSERT_TRUE(t.ActiveControl());
                EXPECT_EQ(t.ActiveControl()->objectName(), c.foco);
            }
            EXPECT_FALSE(db().inTransaction());
        });
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'"), "0");
    }
}

// Due on the entry date, the contract and its instalment's due date go with the note.
TEST_F(GravacaoXmlV3, AContractCategoryStoresTheContractAndTheInstalmentsDueDate) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, contrato_despesa) "
             "VALUES (4703, 'DESPESA COM CONTRATO (XML)', 1)");
    aprendeComo4870(4703);
    const fakes::NFe400 n = nfe();
    importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4703"));
        t.edtContrato->TypeText(QStringLiteral("12"));
        t.edtDataVencimento->TypeText(QStringLiteral("16/12/2026"));
        gravaComSucesso(t, script);
    });
    EXPECT_EQ(valorSql("SELECT concat_ws('|', id_contrato, to_char(vencimento_parcela, 'DD/MM/YYYY')) FROM velmo_mat.nota_entrada "
                       "WHERE chave_acesso = '" + n.chave.toStdString() + "'"),
              "12|16/12/2026");
}

// After the header row: a refusal rolls everything back and names the document.
TEST_F(GravacaoXmlV3, ARefusalInsideTheTransactionRollsTheNoteBackAndNamesTheDocument) {
    // The supplier as no customer.
    adminSql("UPDATE velmo_fin.cliente SET id_entidade = NULL WHERE id_entidade = 9471");
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, devolucao) VALUES (4705, 'DEVOLUCAO (XML)', 1)");
    aprendeComo4870(4705);
    const fakes::NFe400 n = nfe();
    importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4705"));
        const QString erro = gravaRecusado(t, script, {}, true);
        EXPECT_EQ(erro, QString::fromUtf8("Erro ao importar nota 1234 - 1234 - Atenção! Para notas de devolução a entidade cadastrada deve ser "
                                          "um Cliente."));
        EXPECT_FALSE(db().inTransaction());
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'"), "0");
}

// The document's text is kept whole with the note, its lines joined by CR LF, whatever its
// length; a failure storing it takes the note back.
TEST_F(GravacaoXmlV3, TheXmlIsStoredWholeInsideTheSaveOrTheNoteIsNotStored) {
    const struct Caso {
        int tamanho;
        bool recusado;
        int numero;
    } casos[] = {{4999, false, 4701}, {5000, false, 4702}, {200000, false, 4703}, {200000, true, 4704}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const fakes::NFe400 n = nfe(c.numero);
        // The document in lines, padded by a comment to the length asked.
        QByteArray xml = fakes::DocumentoNFe400(n);
        xml.replace("?><nfeProc", "?>\r\n<!---->\r\n<nfeProc").replace("</NFe><protNFe", "</NFe>\n<protNFe");
        xml.replace("<!---->", "<!--" + QByteArray(c.tamanho - int(QString::fromUtf8(xml).size()), 'x') + "-->");
        ASSERT_EQ(QString::fromUtf8(xml).size(), c.tamanho);
        if (c.recusado)
            adminSql("ALTER TABLE velmo_mat.nota_entrada ADD CONSTRAINT t_xml_curto CHECK (length(arquivo_xml) < 100000) NOT VALID");
        importa(xml, [&](TelaV3& t) {
            preenche(t);
            if (!c.recusado) return gravaComSucesso(t, script);
            const QString erro = gravaRecusado(t, script, {}, true);
            EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao importar nota 4704 - "))) << erro.toStdString();
        });
        const std::string daChave = "FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'";
        const QString guardado = QString::fromUtf8(xml).replace(QStringLiteral("</NFe>\n<protNFe"), QStringLiteral("</NFe>\r\n<protNFe"));
        EXPECT_EQ(valorSql("SELECT count(*) " + daChave), c.recusado ? "0" : "1");
        if (!c.recusado) EXPECT_EQ(valorSql("SELECT arquivo_xml = '" + guardado.toStdString() + "' " + daChave), "t");
    }
}

// The confirmation of the operation is sent once per key; a refusal leaves the note stored and
// closed and says so.
TEST_F(GravacaoXmlV3, AnNFeAlreadyConfirmedIsNotSentAgainAndARefusalSaysTheNoteWasStored) {
    const struct Caso {
        const char* nome;
        int numero;
        bool confirmada;
        int cStat;
    } casos[] = {{"already confirmed", 4711, true, 0}, {"refused", 4712, false, 999}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const fakes::NFe400 n = nfe(c.numero);
        const std::string chave = n.chave.toStdString();
        if (c.confirmada)
            adminSql("INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('" + chave + "', velmo.sysdate(), '1')");
        if (c.cStat) autoridade.roteiroEvento(chave, c.cStat);
        autoridade.limpaRequisicoes();
        importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
            preenche(t);
            if (c.confirmada) return gravaComSucesso(t, script);
            QString erro;
            esperaErro(erro);
            t.B_Grava->Press();
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8("Documento 4712 gravado; Chave de Acesso ") + n.chave +
                                        QString::fromUtf8(" não pode ser manifestada pelo seguinte motivo: ")))
                << erro.toStdString();
        });
        int eventos = 0;
        for (const auto& r : autoridade.requisicoes()) eventos += r.servico == "NFeRecepcaoEvento4";
        EXPECT_EQ(eventos, c.confirmada ? 0 : 1);
        EXPECT_EQ(valorSql("SELECT situacao FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + chave + "'"), "F");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE chave_acesso = '" + chave + "'"), c.confirmada ? "1" : "0");
    }
}

// The document with its items' values as given, in order.
QByteArray comValores(const fakes::NFe400& n, const QStringList& valores) {
    QByteArray xml = fakes::DocumentoNFe400(n);
    qsizetype de = 0;
    for (const QString& v : valores) {
        de = xml.indexOf("<vProd>100.00</vProd>", de);
        xml.replace(de, 21, "<vProd>" + v.toLatin1() + "</vProd>");
        ++de;
    }
    return xml;
}

// A material of direct application is split over accounts for its value, in cents; the titles
// add up to the note, both rounded to cents.
TEST_F(GravacaoXmlV3, TheDistributionAndTheTitlesAreComparedInCents) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta) "
             "VALUES ('4708', 'LUVA NITRILICA', 'KG', 'D', 2501, 1)");
    adminSql("INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('4708', 'KG', 1, 1)");
    adminSql("INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4708', 2501)");
    adminSql("UPDATE velmo_mat.material_fornecedor SET codigo_material = '4708' WHERE codigo_fornecedor = 9471 AND codigo_material_fornecedor IN "
             "('AB-1', 'AB-2', 'AB-3')");
    adminSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (4708, 1, 10, 'Materiais Diretos');"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (10, 'MATERIAIS DIRETOS') ON CONFLICT DO NOTHING");
    const struct Caso {
        const char* nome;
        QStringList itens, distribuicao;
        QString titulo, erro;
        int numero;
        std::vector<std::pair<const char*, QString>> mensagens;
    } casos[] = {
        {"distribution of the item's value", {"100.40"}, {"100,40"}, "", "", 4721},
        {"a cent short", {"100.40"}, {"100,39"}, "",
         "Erro ao importar nota 4722 - 4722 - Valor da Distribuição Financeira 100,39 não confere com os itens da nota. Item:4708 = 100,4", 4722},
        {"three items of one material", {"0.10", "0.20", "99.70"}, {"100,00"}, "", "", 4723},
        {"titles a fraction short", {"100.00"}, {"100,00"}, "999,996", "", 4724},
        {"titles a cent short", {"100.00"}, {"100,00"}, "999,99", "Erro ao importar nota 4725 - Operação cancelada.", 4725,
         {{"MessageBox", QString::fromUtf8("Valor dos Títulos não confere com os itens da nota.")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe400 n = nfe(c.numero);
        n.itens = int(c.itens.size());
        n.stRetido.clear();
        n.valorTotal = QStringLiteral("1000.00");
        n.dups = {{QStringLiteral("001"), QStringLiteral("2027-01-14"), QStringLiteral("1000.00")}};
        importa(comValores(n, c.itens), [&](TelaV3& t) {
            preenche(t);
            t.cxGrid1DBBandedTableView1->FocusViewRow(0);
            for (const QString& v : c.distribuicao) {
                ASSERT_TRUE(t.BIncluirDistribuicao->Press());
                ASSERT_TRUE(t.cxGridDistribuicao->EditCell(0, QStringLiteral("Valor"), v));
                ASSERT_TRUE(t.cxGridDistribuicao->EditCell(0, QStringLiteral("CodigoContaContabil"), QStringLiteral("10")));
            }
            if (!c.titulo.isEmpty()) ASSERT_TRUE(t.cxGridTitulos->EditCell(0, QStringLiteral("Valor"), c.titulo));
            if (!c.erro.isEmpty()) {
                EXPECT_EQ(gravaRecusado(t, script, c.mensagens, true), c.erro);
                return;
            }
            gravaComSucesso(t, script);
        });
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'"),
                  c.erro.isEmpty() ? "1" : "0");
    }
}

// The clerk's distribution of a direct-application material (4708, items AB-1 and AB-2; AB-3 is
// 4871, kept in stock): one set of lines for both items, shown on either and hidden on the other
// material; a new line posts at 0, an account needs a value; the account and the cost object are
// looked up as typed; the pop-up adds and deletes as the buttons do; the save checks
// the lines against both items and writes them.
TEST_F(GravacaoXmlV3, TheClerkSpreadsADirectApplicationMaterialOverAccounts) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta) "
             "VALUES ('4708', 'LUVA NITRILICA', 'KG', 'D', 2501, 1);"
             "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('4708', 'KG', 1, 1);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4708', 2501);"
             "UPDATE velmo_mat.material_fornecedor SET codigo_material = '4708' WHERE codigo_fornecedor = 9471 AND codigo_material_fornecedor IN "
             "('AB-1', 'AB-2');"
             "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (5211, 1, 5211, 'EPI');"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES (5211, 'EPI', 5211);"
             "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (5212, 'DESOSSA')");
    fakes::NFe400 n = nfe(5211);
    n.stRetido.clear();
    n.valorTotal = QStringLiteral("300.00");
    importa(comValores(n, {"0.10", "0.20", "299.70"}), [&](TelaV3& t) {
        preenche(t);
        auto& g = *t.cxGridDistribuicao;
        t.cxGrid1DBBandedTableView1->FocusViewRow(0);
        ASSERT_TRUE(t.GBDistribuicao->isVisible());
        ASSERT_TRUE(t.BIncluirDistribuicao->Press());
        ASSERT_EQ(g.ViewRowCount(), 1);
        EXPECT_EQ(g.ViewText(0, QStringLiteral("Valor")), QStringLiteral("0,00"));
        EXPECT_FALSE(t.RxMDistribuicaoCusto->Editing());
        // An account with the value still 0 is refused.
        script.Expect("MessageDlg", QString::fromUtf8("É necessário informar o Valor! "), IDOK);
        EXPECT_FALSE(g.EditCell(0, QStringLiteral("CodigoContaContabil"), QStringLiteral("5211")));
        EXPECT_TRUE(script.Done());
        t.RxMDistribuicaoCusto->Cancel();
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("Valor"), QStringLiteral("0,30")));
        script.Expect("MessageBox", QString::fromUtf8("Conta Contábil não existe!"), IDOK);
        g.EditCell(0, QStringLiteral("CodigoContaContabil"), QStringLiteral("5229"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().caption, QString::fromUtf8(".:: Informação ::."));
        t.RxMDistribuicaoCusto->Cancel();
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("CodigoContaContabil"), QStringLiteral("5211")));
        EXPECT_EQ(g.ViewText(0, QStringLiteral("ContaContabil")), QStringLiteral("EPI"));
        script.ExpectModal("F_Erro", [](Form& f) {
            EXPECT_EQ(static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText(), QString::fromUtf8("Objeto de Custo não existe!"));
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        g.EditCell(0, QStringLiteral("CodigoObjetoCusto"), QStringLiteral("5229"));
        EXPECT_TRUE(script.Done());
        if (t.RxMDistribuicaoCusto->Editing()) t.RxMDistribuicaoCusto->Cancel();
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("CodigoObjetoCusto"), QStringLiteral("5212")));
        EXPECT_EQ(g.ViewText(0, QStringLiteral("ObjetoCusto")), QStringLiteral("DESOSSA"));
        // The other item of the material shows the same line; the stocked material none.
        t.cxGrid1DBBandedTableView1->FocusViewRow(1);
        EXPECT_TRUE(t.GBDistribuicao->isVisible());
        EXPECT_EQ(g.ViewRowCount(), 1);
        t.cxGrid1DBBandedTableView1->FocusViewRow(2);
        EXPECT_FALSE(t.GBDistribuicao->isVisible());
        t.cxGrid1DBBandedTableView1->FocusViewRow(0);
        t.AdicionaDistribuicao->Click();
        EXPECT_EQ(g.ViewRowCount(), 2);
        t.ExcluiDistribuicao->Click();
        EXPECT_EQ(g.ViewRowCount(), 1);
        gravaComSucesso(t, script);
    });
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws(':', d.codigo_material, d.codigo_empenho, d.codigo_objeto_custo, d.valor), ' ') "
                       "FROM velmo_mat.objeto_custo_item_entrada d JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = "
                       "d.sequencial_nota_entrada WHERE n.chave_acesso = '" + n.chave.toStdString() + "'"),
              "4708:5211:5212:0.30");
}

// A freight category of services whose CT-e parameter maps the freight row.
class GravacaoCTeV3 : public GravacaoXmlV3 {
protected:
    void SetUp() override {
        GravacaoXmlV3::SetUp();
        adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, servicos) VALUES (4706, 'FRETE (XML)', 1)");
        adminSql("INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, "
                 "unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
                 "(4706, 'Frete', 4871, 'KG', '090', 12, '03', 0, '70', 1.65, 7.6)");
        adminSql("INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
                 "codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (4706, 4706, '6353', '1353')");
        // An entry nature of the kind the grid offers for this supplier and company (both of PR).
        adminSql("DELETE FROM velmo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1353;"
                 "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) "
                 "SELECT 1353, CASE WHEN (SELECT e.uf FROM velmo_mat.fornecedor f JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
                 "WHERE f.codigo_fornecedor = 9471) = (SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1) THEN 'DE' ELSE 'FE' END, "
                 "'FRETE', 'E', 'FRETE'");
        // The NF-e the CT-e carries: an outgoing note of the company, and a purchase note.
        adminSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, chave_acesso) VALUES (4706, 'A', 1, '" +
                 std::string(kSaida) + "')");
        adminSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, especie, "
                 "valor_total, situacao, data_emissao) VALUES (4706, 4706, 1, 7777, '2', 'NFE', 321.00, 'I', TIMESTAMP '2026-12-10 00:00:00')");
        adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
                 "data_emissao, codigo_fornecedor, chave_acesso, valor_total) VALUES (4707, 1, 1234, '1', 'A', 'NFE', "
                 "TIMESTAMP '2026-12-15 00:00:00', 9471, '" + std::string(kEntrada) + "', 1000.00)");
    }
    static fakes::CTeFornecedor cte(const char* referenciado) {
        fakes::CTeFornecedor c;
        c.chave = QString::fromLatin1(kChaveCTe);
        c.chavesNFe = {QString::fromLatin1(referenciado)};
        c.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("800.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("50.00")}};
        return c;
    }
    std::string nota(const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + kChaveCTe + "'");
    }
    // The CT-e of category 4706 (by default the one referencing the outgoing note), entered as the
    // freight entry drives the screen; the error it ends with (empty: none).
    QString importaSemUsuario() { return importaSemUsuario(cte(kSaida)); }
    QString importaSemUsuario(const fakes::CTeFornecedor& c, const std::function<void(velmo::telas::ImportaXmlCTe&)>& ajusta = {}) {
        return importacaov3::ImportaCTeSemUsuario(c, 4706, ajusta);
    }
    static constexpr const char* kChaveCTe = "41261211222333000181570010000003211000003215";
    static constexpr const char* kSaida = "35261244555666000199550020000077771000077778";
    static constexpr const char* kEntrada = "35261211222333000181550010000012341000012349";
};

TEST_F(GravacaoCTeV3, ACTeReferencingAPurchaseNoteNotClosedIsRefusedBeforeAnythingIsWritten) {
    importa(fakes::DocumentoCTeFornecedor(cte(kEntrada)), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4706"));
        gravaRecusado(t, script,
                      {{"MessageDlg", QString::fromUtf8("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não "
                                                        "está \"FECHADA\"!\rChave de acesso: ") +
                                          QString::fromLatin1(kEntrada) + QString::fromUtf8("\rÉ necessário fechar essa nota primeiro.")}},
                      false);
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    }, "CTE");
    EXPECT_EQ(nota("count(*)"), "0");
}

// Unattended, as the freight entry drives the screen: nothing is shown or asked, the note screen
// is not opened, and a service category's CT-e is stored at its service value.
TEST_F(GravacaoCTeV3, UnattendedACTeReferencingAnAuthorisedOutgoingNoteIsStoredWithoutADialog) {
    const QString erro = importaSemUsuario();
    EXPECT_EQ(erro, QString());
    EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
    EXPECT_EQ(nota("especie, situacao, total_produtos, valor_servico, valor_total, id_categoria_nota_entrada"), "CTe|F|0.00|850.00|850.00|4706");
    // No confirmation is sent for a CT-e.
    for (const auto& r : autoridade.requisicoes()) EXPECT_NE(r.servico, "NFeRecepcaoEvento4");
}

// Unattended, the save checks each item's entry CFOP by the grid's rule: a carrier of the company's
// own state (PR) enters with a CFOP of "1", unless the category takes the company's state as an
// interstate exception.
TEST_F(GravacaoCTeV3, UnattendedTheSaveChecksTheCfopByTheSuppliersAndTheCompanysStates) {
    const struct Caso {
        const char* nome;
        bool excecao;
        QString erro;
    } casos[] = {
        {"an interstate CFOP from the company's state", false,
         "Erro ao importar nota 321 - 321 - O CFOP informado 2353 está inválido para esta operação! Somente é permitido gravar CFOP de "
         "Entrada para utilização Dentro do Estado! Por favor, verifique!"},
        {"the same under the category's exception", true, ""},
    };
    adminSql("UPDATE velmo_mat.depara_natureza_operacao SET codigo_natureza_operacao_para = '2353' WHERE id_depara_natureza_operacao = 4706");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET permitir_transp_interestadual = ") + (c.excecao ? "1" : "0") +
                 " WHERE id_categoria_nota_entrada = 4706;" +
                 (c.excecao ? "INSERT INTO velmo_mat.categoria_excecao_uf_cfop (uf, sequencial_categoria_entrada) VALUES ('PR', 4706)" : "SELECT 1"));
        EXPECT_EQ(importaSemUsuario(), c.erro);
        EXPECT_TRUE(script.shown.empty());
        EXPECT_EQ(nota("count(*)"), c.erro.isEmpty() ? "1" : "0");
    }
}

// Unattended, the same warehouse check is raised to the caller, nothing shown or written.
TEST_F(GravacaoCTeV3, UnattendedAWarehouseThatDoesNotStockTheMaterialIsRaised) {
    adminSql("DELETE FROM velmo_mat.estoque WHERE codigo_material = '4871' AND codigo_almoxarifado = 2501");
    EXPECT_EQ(importaSemUsuario(), QString::fromUtf8("Erro ao importar nota 321 - ATENÇÃO: O almoxarifado 2501 não está permitido para o "
                                                     "material/produto 4871!\r\nVerifique no Cadastro de Materiais, aba Estoque, os "
                                                     "almoxarifados permitidos."));
    EXPECT_TRUE(script.shown.empty());
    EXPECT_EQ(nota("count(*)"), "0");
}

// Unattended, a refusal inside the transaction reaches the caller as its text, nothing shown:
// an item's unit nobody registered.
TEST_F(GravacaoCTeV3, UnattendedAnUnregisteredUnitIsRaisedAndNothingIsWritten) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
             "VALUES ('4709', 'FRETE EM PALETES', 'PLT', 'D', 2501);"
             "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('4709', 'PLT', 1, 1);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4709', 2501);"
             "DELETE FROM velmo_mat.unidade_medida WHERE unidade_medida = 'PLT';"
             "UPDATE velmo_mat.parametro_import_xml_cte SET codigo_material = 4709, unidade_medida = 'PLT' WHERE sequencial_categoria_entrada = 4706");
    const QString erro = importaSemUsuario();
    EXPECT_EQ(erro, QString::fromUtf8("Erro ao importar nota 321 - 321 - Unidade de Medida informada não existe! Por Favor verifique!"));
    EXPECT_TRUE(script.shown.empty()) << script.shown.front().text.toStdString();
    EXPECT_EQ(nota("count(*)"), "0");
}

// The documents a CT-e of category 4706 refers to, as the freight entry enters it: the company's
// outgoing NF-e (kSaida), its own incoming NF-e of purchase note 5095 (kPropria, closed), and the
// closed purchase note 5096 of a supplier's NF-e the company never issued (kFornecedor).
class DocumentosCTeV3 : public GravacaoCTeV3 {
protected:
    void SetUp() override {
        GravacaoCTeV3::SetUp();
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE id_categoria_nota_entrada = 4706;"
                 "UPDATE velmo_nfe.nota_fiscal SET tipo_documento = 1, sequencial_nota = 4706 WHERE id_nota_fiscal = 4706;"
                 "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
                 "data_emissao, codigo_fornecedor, chave_acesso, valor_total) VALUES "
                 "(5095, 1, 5095, '1', 'F', 'NFE', TIMESTAMP '2026-12-14 00:00:00', 9471, '" + std::string(kPropria) + "', 200.00), "
                 "(5096, 1, 5096, '1', 'F', 'NFE', TIMESTAMP '2026-12-14 00:00:00', 9471, '" + std::string(kFornecedor) + "', 300.00);"
                 "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, chave_acesso, tipo_documento, sequencial_nota) "
                 "VALUES (5095, 'A', 1, '" + std::string(kPropria) + "', 0, 5095)");
    }
    // The CT-e `numero` referring to `chaves`, entered without a user; the error it ends with.
    QString entra(int numero, const QStringList& chaves, const std::function<void(velmo::telas::ImportaXmlCTe&)>& ajusta = {}) {
        return importaSemUsuario(cteDe(numero, chaves), ajusta);
    }
    static fakes::CTeFornecedor cteDe(int numero, const QStringList& chaves) {
        fakes::CTeFornecedor c = cte(kSaida);
        c.numero = QString::number(numero);
        c.chave = chaveCTe(numero);
        c.chavesNFe = chaves;
        return c;
    }
    static constexpr const char* kPropria = "41261211222333000181550010000050951000050958";
    static constexpr const char* kFornecedor = "41261299888777000166550010000050961000050961";
};

// Each referenced document becomes one row with only its own relation: an outgoing note of the
// company "S", its incoming note "E", a note it never issued "I" with its key and model; the entry's
// kind by the last found; nothing when the category relates no documents; a key two of the
// company's notes carry takes the note back.
TEST_F(DocumentosCTeV3, EachReferencedDocumentIsWrittenWithItsOwnRelationAndTheKindOfTheLastFound) {
    const struct Caso {
        const char* nome;
        int numero;
        QStringList chaves;
        const char* preparo;
        std::string linhas, tipo;
        QString erro;
    } casos[] = {
        {"outgoing, then incoming", 5101, {kSaida, kPropria}, "SELECT 1",
         std::string("S||4706|") + kSaida + "|NFE ; E|5095||" + kPropria + "|NFE", "NE", ""},
        {"incoming, then outgoing", 5102, {kPropria, kSaida}, "SELECT 1",
         std::string("E|5095||") + kPropria + "|NFE ; S||4706|" + kSaida + "|NFE", "NS", ""},
        {"a note the company never issued", 5103, {kFornecedor}, "SELECT 1", std::string("I|||") + kFornecedor + "|NFE", "", ""},
        {"the category relates no documents", 5104, {kSaida}, "UPDATE velmo_mat.categoria_nota_entrada SET relacionar_documentos = 0 "
         "WHERE id_categoria_nota_entrada = 4706", "", "", ""},
        {"a key two of the company's notes carry", 5105, {kPropria}, "UPDATE velmo_mat.categoria_nota_entrada SET relacionar_documentos = 1 "
         "WHERE id_categoria_nota_entrada = 4706; INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, "
         "codigo_empresa, chave_acesso, tipo_documento, sequencial_nota) VALUES (5096, 'A', 1, '41261211222333000181550010000050951000050958', 0, 5095)",
         "", "", "Erro ao importar nota 5105 - 5105 - A chave de acesso 41261211222333000181550010000050951000050958 dos Documentos "
         "Referenciados pertence a mais de uma nota fiscal desta empresa. Por favor, verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(c.preparo);
        EXPECT_EQ(entra(c.numero, c.chaves), c.erro);
        EXPECT_TRUE(script.shown.empty());
        const std::string nota = "(SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '" +
                                 chaveCTe(c.numero).toStdString() + "')";
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " + nota), c.erro.isEmpty() ? "1" : "0");
        EXPECT_EQ(valorSql("SELECT COALESCE(string_agg(concat(tipo, '|', nota_entrada_relacionada, '|', nota_saida_relacionada, '|', chave_acesso, '|', "
                           "modelo), "
                           "' ; ' ORDER BY id_nota_entrada_documentos), '') FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = " +
                           nota),
                  c.linhas);
        if (c.erro.isEmpty())
            EXPECT_EQ(valorSql("SELECT COALESCE(tipo_documentos_relacionados, '') FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " + nota),
                      c.tipo);
    }
}

// On the clerk's screen a CT-e's referenced documents are coloured by what was found: red for a
// key not found or a purchase note not closed, blue for an outgoing note not authorised, with the
// panels saying why; an authorised outgoing note is drawn as any row.
TEST_F(DocumentosCTeV3, TheReferencedDocumentsAreColouredAndTheirPanelsSayWhy) {
    const struct Caso {
        const char* nome;
        const char* chave;
        const char* saida;  // the outgoing note's situation
        std::optional<QColor> cor;
        const char* painel;  // the text of the panel of documents not found (null: hidden)
        bool painelSaida;
    } casos[] = {
        {"a key not found", "41261200000000000000550010000000011000000011", "I", QColor(Qt::red), "Documento Referenciado não encontrado", false},
        {"a purchase note not closed", kEntrada, "I", QColor(Qt::red),
         "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada", false},
        {"an outgoing note not authorised", kSaida, "A", QColor(Qt::blue), nullptr, true},
        {"an authorised outgoing note", kSaida, "I", std::nullopt, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.nota_saida SET situacao = '") + c.saida + "' WHERE sequencial_nota_saida = 4706");
        importa(fakes::DocumentoCTeFornecedor(cte(c.chave)), [&](TelaV3& t) {
            auto& g = *t.cxGridDocReferenciados;
            ASSERT_EQ(g.ViewRowCount(), 1);
            for (int col = 0; col < int(g.Columns().size()); ++col) EXPECT_EQ(g.CellStyle(g.RecordOfViewRow(0), col).Text, c.cor) << col;
            EXPECT_EQ(t.pnlDocRefNaoEncontrado->isVisible(), c.painel != nullptr);
            if (c.painel) EXPECT_EQ(t.lbDocRefNaoEncontrado->text(), QString::fromUtf8(c.painel));
            EXPECT_EQ(t.pnlDocRefNaoEncontradoSaida->isVisible(), c.painelSaida);
        }, "CTE");
    }
}

// The distribution the save makes for category 4706's CT-e of 850.00 (material 4871): purchase
// note 5095 (kPropria) holds three items of 100.00, the first and last of a group stocked on
// account 5201, the second of one on 5202; the category's own freight account is 5203 and its
// cost object 5204.
class DistribuicaoCTeV3 : public DocumentosCTeV3 {
protected:
    void SetUp() override {
        DocumentosCTeV3::SetUp();
        adminSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
                 "(5201, 1, 5201, 'ESTOQUE CARNES'), (5202, 1, 5202, 'ESTOQUE EMBALAGENS'), (5203, 1, 5203, 'FRETES SOBRE COMPRAS');"
                 "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES (5201, 'ESTOQUE CARNES', 5201), "
                 "(5202, 'ESTOQUE EMBALAGENS', 5202), (5203, 'FRETES SOBRE COMPRAS', 5203);"
                 "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (5204, 'LOGISTICA');"
                 "INSERT INTO velmo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (5201, 1, 'CARNES'), (5201, 2, 'EMBALAGENS');"
                 "INSERT INTO velmo_mat.grupo_conta_contabil (codigo_empresa, codigo_familia, codigo_grupo, conta_estoque) VALUES "
                 "(1, 5201, 1, 5201), (1, 5201, 2, 5202);"
                 "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_familia, codigo_grupo) VALUES "
                 "('5201', 'PICANHA', 'KG', 'D', 5201, 1), ('5202', 'CAIXA', 'UN', 'D', 5201, 2);"
                 "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, valor_total) VALUES "
                 "(5201, 5095, '5201', 100.00), (5202, 5095, '5202', 100.00), (5203, 5095, '5201', 100.00);"
                 "UPDATE velmo_mat.categoria_nota_entrada SET frete = 1, empenho_frete = 5203, objeto_custo_frete = 5204 "
                 "WHERE id_categoria_nota_entrada = 4706");
    }
    // The distribution lines of CT-e `numero`: material:account:cost object:value, in order.
    std::string linhas(int numero) {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', d.codigo_material, d.codigo_empenho, d.codigo_objeto_custo, d.valor), ' ' "
                        "ORDER BY d.id_objeto_custo_item_entrada), '') FROM velmo_mat.objeto_custo_item_entrada d "
                        "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada WHERE n.chave_acesso = '" +
                        chaveCTe(numero).toStdString() + "'");
    }
};

// Unattended, a freight category's lines: the stock accounts of the first incoming note among the
// related documents, shared by its items' values with the rounding's cent on the last line, or
// the category's own account; an outgoing note alone or a stocked material gives none. The freight entry's own account
// and cost object make the one line when given, never doubled by the category's. An account or
// a cost object unknown raises, nothing written.
TEST_F(DistribuicaoCTeV3, UnattendedTheFreightLinesComeFromTheFirstIncomingNoteOrTheCategory) {
    const struct Caso {
        const char* nome;
        int numero;
        QStringList chaves;
        const char* categoria;  // what the category's freight columns are set to
        bool aplicacaoDireta, doCte;
        std::string linhas;
        QString erro;
    } casos[] = {
        {"the incoming note's accounts", 5201, {kPropria, kSaida}, "obter_conta_doc_referenciado = 1", true, false,
         "4871:5201:5204:283.33 4871:5202:5204:283.33 4871:5201:5204:283.34", ""},
        {"the incoming note after the outgoing one", 5202, {kSaida, kPropria}, "obter_conta_doc_referenciado = 1", true, false,
         "4871:5201:5204:283.33 4871:5202:5204:283.33 4871:5201:5204:283.34", ""},
        {"an outgoing note only", 5203, {kSaida}, "obter_conta_doc_referenciado = 1", false, false, "", ""},
        {"a stocked material", 5211, {kPropria}, "obter_conta_doc_referenciado = 1", false, true, "", ""},
        {"the category's account", 5204, {kSaida}, "obter_conta_doc_referenciado = 0", true, false, "4871:5203:5204:850.00", ""},
        {"no cost object", 5205, {kSaida}, "obter_conta_doc_referenciado = 0, objeto_custo_frete = NULL", true, false, "4871:5203:850.00", ""},
        {"the freight entry's account, the category's not added", 5206, {kSaida}, "obter_conta_doc_referenciado = 0", true, true,
         "4871:5202:5204:850.00", ""},
        {"not a freight category, the freight entry's account", 5207, {kSaida}, "frete = 0", true, true, "4871:5202:5204:850.00", ""},
        {"an unknown account", 5208, {kSaida}, "obter_conta_doc_referenciado = 0, empenho_frete = 5229", true, false, "",
         QString::fromUtf8("Erro ao importar nota 5208 - Conta Contábil não existe!")},
        {"an unknown cost object", 5209, {kSaida}, "obter_conta_doc_referenciado = 0, objeto_custo_frete = 5229", true, false, "",
         QString::fromUtf8("Erro ao importar nota 5209 - Objeto de Custo não existe!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET frete = 1, empenho_frete = 5203, objeto_custo_frete = 5204 "
                             "WHERE id_categoria_nota_entrada = 4706;"
                             "UPDATE velmo_mat.categoria_nota_entrada SET ") +
                 c.categoria + " WHERE id_categoria_nota_entrada = 4706;"
                 "UPDATE velmo_mat.material SET aplicacao_direta = " + (c.aplicacaoDireta ? "1" : "0") + " WHERE codigo_material = '4871'");
        EXPECT_EQ(entra(c.numero, c.chaves, [&c](velmo::telas::ImportaXmlCTe& p) {
                      if (!c.doCte) return;
                      p.conta = 5202;
                      p.objetoCusto = 5204;
                      p.descricaoConta = QStringLiteral("ESTOQUE EMBALAGENS");
                      p.descricaoObjetoCusto = QStringLiteral("LOGISTICA");
                  }),
                  c.erro);
        EXPECT_TRUE(script.shown.empty());
        EXPECT_EQ(linhas(c.numero), c.linhas);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + chaveCTe(c.numero).toStdString() + "'"),
                  c.erro.isEmpty() ? "1" : "0");
    }
}

// On the clerk's screen the freight lines follow the first incoming note, wherever the clerk left
// the related documents' cursor.
TEST_F(DistribuicaoCTeV3, TheFreightLinesDoNotFollowTheRelatedDocumentsCursor) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET obter_conta_doc_referenciado = 1 WHERE id_categoria_nota_entrada = 4706;"
             "UPDATE velmo_mat.material SET aplicacao_direta = 1 WHERE codigo_material = '4871'");
    importa(fakes::DocumentoCTeFornecedor(cteDe(5210, {kPropria, kSaida})), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4706"));
        ASSERT_EQ(t.cxGridDocReferenciados->ViewRowCount(), 2);
        t.cxGridDocReferenciados->FocusViewRow(1);
        gravaComSucesso(t, script);
    }, "CTE");
    EXPECT_EQ(linhas(5210), "4871:5201:5204:283.33 4871:5202:5204:283.33 4871:5201:5204:283.34");
}

// The demo as the clerk reaches it by the screen's name: the stored NF-e of supplier 9471 in
// the demo category, saved, closed and confirmed at the authority.
class GravacaoXmlV3Demo : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_gravacao_xml_v3_demo_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::item::RegistraItemNotaEntrada();
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
    }
    void TearDown() override {
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    // The demo NF-e opened by the screen's name, the advance question answered, the entry date
    // and the category typed, "&Importar".
    void importaDemo(int respostaAdiantamento) {
        script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QString::fromStdString(kChave));
        script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), respostaAdiantamento);
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& t = static_cast<TelaV3&>(f);
            // Today, under the automatic entry taxes in force since the demo's start: the rules map the items.
            t.edt_Data->TypeText(rtl::Now().date().toString(QStringLiteral("dd/MM/yyyy")));
            t.SetActiveControl(t.edt_CategoriaEntrada);
            t.edt_CategoriaEntrada->TypeText(QStringLiteral("4870"));
            t.SetActiveControl(t.edt_Data);
            gravaComSucesso(t, script);
        });
        EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
        EXPECT_TRUE(script.Done());
    }
    static constexpr char kChave[] = "41261211222333000181550010000452011000452011";
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
};

TEST_F(GravacaoXmlV3Demo, TheDemoNFeIsStoredClosedAndConfirmed) {
    const std::string chave = kChave;
    importaDemo(int(mrNo));
    EXPECT_EQ(valorSql("SELECT concat_ws('|', situacao, valor_total, id_categoria_nota_entrada) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" +
                       chave + "'"),
              "F|1000.00|4870");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = "
                       "i.sequencial_nota_entrada WHERE n.chave_acesso = '" + chave + "'"),
              "3");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE evento = '1' AND chave_acesso = '" + chave + "'"), "1");
    // Its titles add up to the note, and its XML is kept with it.
    EXPECT_EQ(valorSql("SELECT concat_ws('|', count(*) > 0, sum(t.valor)) FROM velmo_fin.titulo_pagar t JOIN velmo_mat.nota_entrada n ON "
                       "n.sequencial_nota_entrada = t.sequencial_nota_entrada WHERE n.chave_acesso = '" + chave + "'"),
              "t|1000.00");
    EXPECT_EQ(valorSql("SELECT arquivo_xml LIKE '%<nfeProc%' || '" + chave + "' || '%' FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + chave + "'"),
              "t");
}

// Taking the demo supplier's advance A4520 when asked: it is the note's first title by due date,
// linked to the note, and the two instalments left are the note's titles -2 and -3.
TEST_F(GravacaoXmlV3Demo, TheDemoAdvanceTakenIsLinkedAndTheInstalmentsNumberedAfterIt) {
    const std::string chave = kChave;
    importaDemo(int(mrYes));
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws(':', t.numero_titulo, t.valor, t.origem, v.valor_pago), ' ' ORDER BY t.data_vencimento) "
                       "FROM velmo_fin.titulo_pagar t JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada "
                       "LEFT JOIN velmo_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.id_titulo_pagar "
                       "AND v.sequencial_nota_entrada = n.sequencial_nota_entrada WHERE n.chave_acesso = '" + chave + "'"),
              "A4520:300.00:A:300.00 45201-2:200.00:M:200.00 45201-3:500.00:M:500.00");
}

// The lookups' dialog as the clerk uses it: the rows listed by the first column (into `listados`),
// then `codigo` picked (null: the dialog cancelled); the statement the dialog ran (into `sql`).
void escolhe(DialogScript& script, const QString& coluna, const QVariant& codigo, QList<qint64>* listados = nullptr, QString* sql = nullptr) {
    script.ExpectModal("F_PesquisaGlobal5", [=](Form& f) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
        p.B_Localiza->Press();
        if (sql) *sql = p.Query->SQL().join(u' ');
        if (listados)
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados->push_back(p.Query->FieldByName(coluna).AsInteger());
        if (codigo.isNull() || !p.Query->Locate(coluna, codigo)) return p.B_Cancela->Press(), void();
        p.B_OK->Press();
    });
}

// The supplier 9471 as customer 5090 of company 1 (its branch 5091 has the head office's CNPJ), with
// the bulletins 5090 (integral, physical reception) and 5092 (partial) of order 115, and those the
// lookup must leave out: 5091 of operation 'R', 5094 of another customer, 5095 already with an
// entry note, 5096 of company 3; 5093 is the branch's; 5097 has no items. The supplier's entity
// owns property 5090 with the cattle orders 5090 and 5091 of company 1; 5092 is worth nothing, 5093
// is of company 3 and 5094 of another rancher's property.
class GravacaoVinculosV3 : public GravacaoXmlV3 {
protected:
    void SetUp() override {
        GravacaoXmlV3::SetUp();
        adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, exige_ordem_compra_animais) "
                 "VALUES (4900, 'COMPRA DE GADO (XML)', 1);"
                 "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, solicitar_boletim_ocorrencia, "
                 "imprime_nota_devolucao) VALUES (4901, 'RETORNO COM B.O. (XML)', 1, 0), (4902, 'RETORNO COM B.O. IMPRESSO (XML)', 1, 1);"
                 // The demo's own bulletins, cattle order and customer record of the supplier are no part of these cases.
                 "UPDATE velmo_fin.cliente SET id_entidade = NULL WHERE id_entidade = 9471;"
                 "DELETE FROM velmo_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 5100;"
                 "INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, cgc, cgc_matriz, razao_social) VALUES "
                 "(5090, 9471, '11222333000181', NULL, 'ABATEDOURO 9471 (CLIENTE)'), (5091, NULL, '11222333000262', '11222333000181', "
                 "'ABATEDOURO 9471 FILIAL'), (5092, NULL, '99888777000166', NULL, 'OUTRO CLIENTE');"
                 "INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, codigo_empresa, "
                 "codigo_cliente, nota_entrada, data, gera_recepcao_fisica) VALUES "
                 "(5090, 115, 'I', 1, 5090, 0, '2026-12-10', 1), (5091, 115, 'R', 1, 5090, 0, '2026-12-10', 0), "
                 "(5092, 115, 'P', 1, 5090, 0, '2026-12-11', 0), (5093, 115, 'P', 1, 5091, 0, '2026-12-12', 0), "
                 "(5094, 115, 'P', 1, 5092, 0, '2026-12-12', 0), (5095, 115, 'P', 1, 5090, 1, '2026-12-12', 0), "
                 "(5096, 115, 'P', 3, 5090, 0, '2026-12-12', 0), (5097, 115, 'P', 1, 5090, 0, '2026-12-13', 0);"
                 "INSERT INTO velmo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto) "
                 "SELECT b, 1 FROM generate_series(5090, 5096) b;"
                 "INSERT INTO velmo_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (5090, 'SITIO DO ABATEDOURO', 9471);"
                 "INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, codigo_empresa, valor_total, data_emissao) "
                 "VALUES (5090, 5090, 1, 1500, '2026-12-10'), (5091, 5090, 1, 2500, '2026-12-12'), (5092, 5090, 1, 0, '2026-12-13'), "
                 "(5093, 5090, 3, 900, '2026-12-13'), (5094, 4151, 1, 700, '2026-12-13')");
        for (int c : {4900, 4901, 4902}) aprendeComo4870(c);
    }
    // The bulletins the clerk adds, each picked in the lookup.
    void adicionaBoletins(TelaV3& t, std::initializer_list<int> boletins) {
        for (int b : boletins) {
            escolhe(script, QString::fromUtf8("Número"), b);
            EXPECT_TRUE(t.btnAdicionaBO->Press());
        }
        EXPECT_TRUE(script.Done());
    }
    void adicionaOrdens(TelaV3& t, std::initializer_list<int> ordens) {
        for (int o : ordens) {
            escolhe(script, QString::fromUtf8("Número"), o);
            EXPECT_TRUE(t.btnAdicionaOcAnimais->Press());
        }
        EXPECT_TRUE(script.Done());
    }
    // A grid's rows as shown, one text per row with its shown cells joined by "|".
    static QStringList linhas(Grid& g) {
        QStringList r;
        for (int i = 0; i < g.ViewRowCount(); ++i) {
            QStringList c;
            for (const GridColumn& col : g.Columns())
                if (col.Visible) c << g.ViewText(i, col.FieldName);
            r << c.join(u'|');
        }
        return r;
    }
    std::string boletins() {
        return valorSql("SELECT string_agg(concat_ws(':', id_boletim_ocorrencia_dev, sequencial_nota_entrada IS NOT NULL, nota_entrada), ' ' "
                        "ORDER BY id_boletim_ocorrencia_dev) FROM velmo_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (5090, 5091, 5092)");
    }
};

// The bulletin lookup lists the supplier's (and its branches') bulletins of the company that have no
// entry note and are not of operation 'R', its customer code and CNPJ bound; one picked adds one row
// from its items, once; a bulletin without items or a supplier without a customer record adds
// nothing; the delete asks first.
TEST_F(GravacaoVinculosV3, TheBulletinLookupAddsEachOfTheSuppliersBulletinsOnce) {
    const fakes::NFe400 n = nfe(5090);
    importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4901"));
        ASSERT_TRUE(t.gbBoletimOcorrencia->isVisible());
        QList<qint64> listados;
        QString sql;
        escolhe(script, QString::fromUtf8("Número"), 5090, &listados, &sql);
        t.btnAdicionaBO->Press();
        EXPECT_EQ(listados, (QList<qint64>{5090, 5092, 5093, 5097}));
        EXPECT_TRUE(sql.contains(QStringLiteral(":CNPJ")) && sql.contains(QStringLiteral(":CODIGO_CLIENTE"))) << sql.toStdString();
        EXPECT_FALSE(sql.contains(QStringLiteral("11222333000181")) || sql.contains(QStringLiteral("5090"))) << sql.toStdString();
        EXPECT_EQ(linhas(*t.cxGridBO).join(u'\n').toStdString(), "5090|10/12/2026|115|Sim|3950|Integral");
        const struct Caso {
            const char* nome;
            int boletim;
            const char* mensagem;
        } recusas[] = {
            {"the same bulletin again", 5090, "Este B.O. já foi adicionado a esta nota!"},
            {"a bulletin without items", 5097, "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "},
        };
        for (const Caso& c : recusas) {
            SCOPED_TRACE(c.nome);
            escolhe(script, QString::fromUtf8("Número"), c.boletim);
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), mrOk);
            t.btnAdicionaBO->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.cxGridBO->ViewRowCount(), 1);
        }
        for (const int resposta : {int(mrNo), int(mrYes)}) {
            script.Expect("MessageDlg", QString::fromUtf8("Confirma exclusão do registro selecionado?"), resposta);
            t.btnExcluiBO->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.cxGridBO->ViewRowCount(), resposta == mrNo ? 1 : 0);
        }
        // The supplier's entity loses its customer record: nothing to list.
        adminSql("UPDATE velmo_fin.cliente SET id_entidade = NULL WHERE id_entidade = 9471");
        script.Expect("MessageDlg", QString::fromUtf8("Cliente não encontrado! "), mrOk);
        t.btnAdicionaBO->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.ClienteBOCodigo, 0);
        EXPECT_TRUE(t.ClienteBOCnpj.isEmpty());
        EXPECT_EQ(t.cxGridBO->ViewRowCount(), 0);
    });
}

// The cattle-order lookup lists the orders with a value of the supplier's entity for the company,
// newest first; one picked adds its rancher, property and value, once; the delete asks first.
TEST_F(GravacaoVinculosV3, TheCattleOrderLookupAddsEachOfTheSuppliersOrdersOnce) {
    const fakes::NFe400 n = nfe(5091);
    importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4900"));
        ASSERT_TRUE(t.gbOrdemCompraAnimais->isVisible());
        QList<qint64> listados;
        escolhe(script, QString::fromUtf8("Número"), 5091, &listados);
        t.btnAdicionaOcAnimais->Press();
        EXPECT_EQ(listados, (QList<qint64>{5091, 5090}));
        const QString pecuarista = QString::fromStdString(valorSql("SELECT nome FROM velmo_ven.entidade WHERE id_entidade = 9471"));
        EXPECT_EQ(linhas(*t.cxGridOcAnimais).join(u'\n').toStdString(), ("5091|" + pecuarista + "|SITIO DO ABATEDOURO| 2.500,00").toStdString());
        escolhe(script, QString::fromUtf8("Número"), 5091);
        script.Expect("MessageDlg", QString::fromUtf8("Esta Ordem de Compra de Animais já foi adicionada a esta nota!"), mrOk);
        t.btnAdicionaOcAnimais->Press();
        // A cancelled lookup adds nothing.
        escolhe(script, QString::fromUtf8("Número"), QVariant());
        t.btnAdicionaOcAnimais->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.cxGridOcAnimais->ViewRowCount(), 1);
        for (const int resposta : {int(mrNo), int(mrYes)}) {
            script.Expect("MessageDlg", QString::fromUtf8("Confirma exclusão do registro selecionado?"), resposta);
            t.btnExcluiOcAnimais->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(t.cxGridOcAnimais->ViewRowCount(), resposta == mrNo ? 1 : 0);
        }
    });
}

// A cattle category links each order the clerk picked, with keys of the links' sequence; an
// order deleted after it was picked takes the note back and says so.
TEST_F(GravacaoVinculosV3, ACattleCategoryLinksEachOrderOrNone) {
    const struct Caso {
        const char* nome;
        int numero;
        std::initializer_list<int> ordens;
        int apagada;
        QString erro;
    } casos[] = {
        {"two orders", 4901, {5090, 5091}, 0, ""},
        {"an order deleted after it was picked", 4902, {5091, 5092}, 5092,
         "Erro ao importar nota 4902 - 4902 - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!O banco de dados "
         "recusou a operação (código 23503)."},
    };
    adminSql("UPDATE velmo_pec.ordem_compra_gado SET valor_total = 300 WHERE id_ordem_compra_gado = 5092");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const fakes::NFe400 n = nfe(c.numero);
        importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
            preenche(t, QStringLiteral("4900"));
            adicionaOrdens(t, c.ordens);
            if (c.apagada) adminSql("DELETE FROM velmo_pec.ordem_compra_gado WHERE id_ordem_compra_gado = " + std::to_string(c.apagada));
            if (c.erro.isEmpty())
                gravaComSucesso(t, script);
            else
                EXPECT_EQ(gravaRecusado(t, script, {}, true), c.erro);
        });
        const std::string daNota = "SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'";
        const std::string links = valorSql("SELECT string_agg(l.id_ordem_compra_gado::text, ' ' ORDER BY l.id_nota_entrada_ord_comp_gado) || '|' || "
                                           "(max(l.id_nota_entrada_ord_comp_gado) - min(l.id_nota_entrada_ord_comp_gado))::text "
                                           "FROM velmo_mat.nota_entrada_ordem_compra_gado l WHERE l.sequencial_nota_entrada = (" + daNota + ")");
        if (c.erro.isEmpty()) {
            EXPECT_EQ(links, "5090 5091|1");
        } else {
            EXPECT_EQ(valorSql("SELECT count(*) FROM (" + daNota + ") n"), "0");
            // Only the first case's note holds the order.
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada_ordem_compra_gado WHERE id_ordem_compra_gado = 5091"), "1");
        }
    }
}

// A return's bulletins are marked with the note (those of operation 'R' are never offered); the
// entry-note mark only when the category prints no return note of its own; the refund rule only
// for an order whose collection species is a card, where the return's financial rule is shown; a
// bulletin that cannot be marked sets the others back.
TEST_F(GravacaoVinculosV3, AReturnsBulletinsAreMarkedWithTheNoteOrAllSetBack) {
    const struct Caso {
        const char* nome;
        int numero;
        const char* categoria;
        int especie;  // the collection species of the bulletins' order: 4661 a card, 1 a slip
        bool falhaNoSegundo;
        std::string boletins, regra;
        // The return's new financial rule in force from this day (none: its group stays hidden).
        const char* regraDesde = nullptr;
        // What "Regra Financeira" shows after the save: the item chosen (-1 none) and whether
        // the clerk may change it.
        std::string radio = "-1:off";
        // The note screen's closing then asks the clerk for the rule: stored, not closed.
        bool semRegra = false;
    } casos[] = {
        {"return note not printed", 4911, "4901", 1, false, "5090:t:1 5091:f:0 5092:t:1", ""},
        {"return note printed", 4912, "4902", 1, false, "5090:t:0 5091:f:0 5092:t:0", ""},
        {"order paid by card", 4913, "4901", 4661, false, "5090:t:1 5091:f:0 5092:t:1", "R", "2026-01-01", "0:off"},
        {"rule in force, no order paid by card", 4916, "4901", 1, false, "5090:t:1 5091:f:0 5092:t:1", "", "2026-01-01", "-1:on", true},
        {"order paid by card, rule not in force", 4915, "4901", 4661, false, "5090:t:1 5091:f:0 5092:t:1", ""},
        {"second bulletin refused", 4914, "4901", 1, true, "5090:f:0 5091:f:0 5092:f:0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo.config_velmo SET inicio_nova_dev_financeira = ") +
                 (c.regraDesde ? "'" + std::string(c.regraDesde) + "'" : std::string("NULL")));
        adminSql("UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, nota_entrada = 0 "
                 "WHERE id_boletim_ocorrencia_dev IN (5090, 5092);"
                 "UPDATE velmo_ven.pedido SET id_especie_cobranca = " + std::to_string(c.especie) + " WHERE sequencial_pedido = 115");
        if (c.falhaNoSegundo)
            adminSql("CREATE FUNCTION velmo_ven.recusa_boletim_5092() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "RAISE EXCEPTION 'Boletim 5092 em conferência.'; END $$;"
                     "CREATE TRIGGER recusa_boletim_5092 BEFORE UPDATE ON velmo_ven.boletim_ocorrencia_dev FOR EACH ROW "
                     "WHEN (NEW.id_boletim_ocorrencia_dev = 5092) EXECUTE FUNCTION velmo_ven.recusa_boletim_5092()");
        const fakes::NFe400 n = nfe(c.numero);
        importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
            preenche(t, QString::fromLatin1(c.categoria));
            adicionaBoletins(t, {5090, 5092});
            if (c.semRegra) {
                script.Expect("MessageDlg", QString::fromUtf8("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"), int(mrOk));
                script.Expect("MessageBox", QString::fromUtf8("Documento 4916 - Importado com inconsistências!"), IDOK);
                script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& f) { f.Close(); });
                t.B_Grava->Press();
            } else if (!c.falhaNoSegundo) {
                gravaComSucesso(t, script);
            } else
                EXPECT_EQ(gravaRecusado(t, script, {}, true),
                          QString::fromUtf8("Erro ao importar nota 4914 - 4914 - Operação não realizada! Problemas ao adicionar o B.O.!Boletim 5092 "
                                            "em conferência."));
            EXPECT_EQ(std::to_string(t.cxDB_RegraFinanceira->ItemIndex()) + (t.cxDB_RegraFinanceira->isEnabled() ? ":on" : ":off"), c.radio);
        });
        EXPECT_EQ(boletins(), c.boletins);
        const std::string daChave = "FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'";
        if (c.falhaNoSegundo) {
            EXPECT_EQ(valorSql("SELECT count(*) " + daChave), "0");
            adminSql("DROP TRIGGER recusa_boletim_5092 ON velmo_ven.boletim_ocorrencia_dev");
        } else {
            EXPECT_EQ(valorSql("SELECT COALESCE(regra_financeira_devolucao, '') " + daChave), c.regra);
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.boletim_ocorrencia_dev WHERE sequencial_nota_entrada = (SELECT sequencial_nota_entrada " +
                               daChave + ")"),
                      "2");
        }
    }
}

// The expense contract as the clerk picks it: supplier 9471's contract 5090 with two open
// instalments (5090-1 of 700,00 due 20/01/2027, 5090-2 of 800,00 due 20/02/2027) and a settled
// one; its contract 5091 has only a settled instalment; contract 4150 is another supplier's.
class ContratoXmlV3 : public GravacaoXmlV3 {
protected:
    void SetUp() override {
        GravacaoXmlV3::SetUp();
        adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, contrato_despesa) "
                 "VALUES (4703, 'DESPESA COM CONTRATO (XML)', 1);"
                 "INSERT INTO velmo_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, numero_contrato, descricao, "
                 "data_inicio, data_fim, valor) VALUES (5090, 4150, 1, 9471, 'CT-5090', 'Manutenção das câmaras', '2026-12-01', '2027-11-30', "
                 "1500.00), (5091, 4150, 1, 9471, 'CT-5091', 'Contrato quitado', '2026-01-01', '2026-12-31', 300.00);"
                 "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, "
                 "numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, "
                 "valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento, "
                 "situacao_aprovacao, usuario_criacao, observacao, id_contrato, data_baixa) "
                 "SELECT k.id, 1, 1, 25501, k.numero, '.', 'M', 9471, '2026-12-01', k.vencimento, k.vencimento, k.valor, 1, 0, 0, 0, 0, 0, "
                 "'P', '00', 'N', 'VELMO_LOGIN', 'Contrato', k.contrato, k.baixa "
                 "FROM (VALUES (5090, '5090-1', DATE '2027-01-20', 700.00, 5090, NULL::date), (5091, '5090-2', DATE '2027-02-20', 800.00, 5090, NULL), "
                 "(5092, '5090-0', DATE '2026-12-05', 100.00, 5090, DATE '2026-12-05'), (5093, '5091-1', DATE '2026-06-01', 300.00, 5091, "
                 "DATE '2026-06-01')) k(id, numero, vencimento, valor, contrato, baixa)");
        aprendeComo4870(4703);
    }
    // Typed into a free-text edit and left for the next field.
    static void digita(TelaV3& t, QWidget* campo, const QString& texto, QWidget* proximo) {
        t.SetActiveControl(campo);
        auto* e = static_cast<CustomEdit*>(campo);
        e->selectAll();
        e->TypeText(texto);
        t.SetActiveControl(proximo);
    }
};

// Leaving the contract describes only a contract of the supplier's that still has an open
// instalment; anything else leaves no description, without a word.
TEST_F(ContratoXmlV3, LeavingTheContractDescribesOnlyTheSuppliersPendingContract) {
    const struct Caso {
        const char* nome;
        const char* digitado;
        const char* descricao;
        const char* fica;  // what the contract edit keeps
    } casos[] = {
        {"the supplier's contract", "5090", "Manutenção das câmaras", "5090"},
        {"another supplier's contract", "4150", "", "4150"},
        {"a contract without open instalments", "5091", "", "5091"},
        {"not a number", "CT-5090", "", ""},
    };
    importa(fakes::DocumentoNFe400(nfe(5092)), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4703"));
        ASSERT_TRUE(t.gbContratoDespesas->isVisible());
        const size_t vistos = script.shown.size();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            digita(t, t.edtContrato, QString::fromUtf8(c.digitado), t.edtDataVencimento);
            EXPECT_EQ(t.txtContrato->text(), QString::fromUtf8(c.descricao));
            EXPECT_EQ(t.edtContrato->text(), QString::fromUtf8(c.fica));
            EXPECT_EQ(script.shown.size(), vistos);
        }
    });
}

// The contract's search offers the supplier's pending contracts, the instalment's search the
// contract's open instalments, newest due date first; the instalment picked fills its number,
// value and due date; a typed number of no open instalment changes nothing; a due date before
// the entry date is refused; the save stores the contract and the due date.
TEST_F(ContratoXmlV3, TheClerkPicksTheContractAndItsInstalmentAndTheSaveStoresThem) {
    const fakes::NFe400 n = nfe(5093);
    // The clerk imports from the note browser.
    QPointer<purchase::TF_Nota_Entrada_Novo> navegador = Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    rtl::ScopeExit fecha([&] {
        if (navegador) navegador->Free();
    });
    QString parcelaNaNota;
    importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
        preenche(t, QStringLiteral("4703"));
        script.Expect("MessageDlg", QString::fromUtf8("É necessário informar o contrato antes de pesquisar a parcela!"), mrOk);
        t.btnParcela->Press();
        EXPECT_TRUE(script.Done());
        QList<qint64> contratos, parcelas;
        escolhe(script, QStringLiteral("Contrato"), 5090, &contratos);
        t.btnContrato->Press();
        // The demo's contract 5100 of the supplier is pending too.
        EXPECT_EQ(contratos, (QList<qint64>{5090, 5100}));
        EXPECT_EQ(t.edtContrato->text(), QStringLiteral("5090"));
        EXPECT_EQ(t.txtContrato->text(), QString::fromUtf8("Manutenção das câmaras"));
        EXPECT_EQ(t.ActiveControl(), t.edtParcela);
        escolhe(script, QStringLiteral("Sequencial"), 5090, &parcelas);
        t.btnParcela->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(parcelas, (QList<qint64>{5091, 5090}));
        const auto parcela = [&t] {
            return (t.edtParcela->text() + u'|' + t.txtValor->text() + u'|' + t.edtDataVencimento->Date().toString(QStringLiteral("dd/MM/yyyy")))
                .toStdString();
        };
        EXPECT_EQ(parcela(), "5090-1|700,00|20/01/2027");
        EXPECT_EQ(t.NumeroTitulo, QStringLiteral("5090-1"));
        digita(t, t.edtParcela, QStringLiteral("5090-9"), t.edtDataVencimento);
        EXPECT_EQ(parcela(), "5090-9|700,00|20/01/2027");
        EXPECT_EQ(t.NumeroTitulo, QStringLiteral("5090-1"));
        digita(t, t.edtParcela, QStringLiteral("5090-2"), t.edtDataVencimento);
        EXPECT_EQ(parcela(), "5090-2|800,00|20/02/2027");
        script.Expect("MessageDlg",
                      QString::fromUtf8("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
                                        "contrato!"),
                      mrOk);
        t.SetActiveControl(t.edtDataVencimento);
        t.edtDataVencimento->TypeText(QStringLiteral("10/12/2026"));
        t.SetActiveControl(t.edtContrato);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.ActiveControl(), t.edtDataVencimento);
        t.edtDataVencimento->TypeText(QStringLiteral("20/02/2027"));
        // The note screen the save opens takes the instalment the clerk chose here.
        script.Expect("MessageBox", QStringLiteral("Documento 5093 - Dados Importados com sucesso."), IDOK);
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&](Form& f) {
            auto& d = static_cast<purchase::TF_Nota_Entrada_Detalhe_Novo&>(f);
            parcelaNaNota = d.edtParcela->text();
            d.Close();
        });
        t.B_Grava->Press();
    });
    EXPECT_EQ(parcelaNaNota, QStringLiteral("5090-2"));
    EXPECT_EQ(valorSql("SELECT concat_ws('|', id_contrato, to_char(vencimento_parcela, 'DD/MM/YYYY')) FROM velmo_mat.nota_entrada "
                       "WHERE chave_acesso = '" + n.chave.toStdString() + "'"),
              "5090|20/02/2027");
}

// A warehouse that does not stock an item's material stops the save with its reason (the grid's
// check) and nothing more, and nothing is written.
TEST_F(GravacaoXmlV3, AWarehouseThatDoesNotStockTheMaterialStopsTheSave) {
    adminSql("DELETE FROM velmo_mat.estoque WHERE codigo_material = '4871' AND codigo_almoxarifado = 2501");
    const fakes::NFe400 n = nfe(5097);
    importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
        preenche(t);
        const QString e = gravaRecusado(t, script,
                                {{"MessageDlg", QString::fromUtf8("ATENÇÃO: O almoxarifado 2501 não está permitido para o material/produto 4871!\r\n"
                                                                  "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.")}},
                                false);
        EXPECT_EQ(e, QString());
        EXPECT_FALSE(db().inTransaction());
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'"), "0");
}

// The units the document came in are learned upper-cased, and a second import of the supplier
// finds its mappings and codes where the first left them, one of each.
TEST_F(GravacaoXmlV3, TheLearnedUnitsAreUpperCasedAndASecondImportLearnsNothingTwice) {
    for (int numero : {4921, 4922}) {
        SCOPED_TRACE(numero);
        fakes::NFe400 n = nfe(numero);
        n.unidade = QStringLiteral("cx");
        importa(fakes::DocumentoNFe400(n), [&](TelaV3& t) {
            preenche(t);
            gravaComSucesso(t, script);
        });
        EXPECT_EQ(valorSql("SELECT string_agg(unidade_medida_conversao || ':' || fator || ':' || unidade_default, ' ' ORDER BY unidade_medida_conversao) "
                           "FROM velmo_mat.conversao_unidade WHERE codigo_material = '4871' AND upper(unidade_medida_conversao) = 'CX'"),
                  "CX:1.000000:0");
        EXPECT_EQ(valorSql("SELECT concat_ws('|', (SELECT count(*) FROM velmo_mat.depara_natureza_operacao WHERE sequencial_categoria_entrada = 4870 "
                           "GROUP BY codigo_natureza_operacao_de HAVING codigo_natureza_operacao_de = '5101'), "
                           "(SELECT string_agg(codigo_st_de || '>' || codigo_st_para, ' ' ORDER BY codigo_st_de) FROM velmo_mat.depara_situacao_tributaria "
                           "WHERE sequencial_categoria_entrada = 4870), "
                           "(SELECT count(*) - count(DISTINCT codigo_material_fornecedor) FROM velmo_mat.material_fornecedor WHERE codigo_fornecedor = 9471))"),
                  "1|000>090 060>060|0");
    }
}


// The titles of an NF-e as the save writes them: the document's instalments numbered by their
// place among the grid's titles in due-date order (advances counted), of the species the user
// may use, and an advance the clerk took linked to the note with its own cost split, or the
// note refused with its reason and nothing written. Species 5030 is nobody's; category 5030
// maps as 4870 does.
TEST_F(GravacaoXmlV3, TheTitlesAreNumberedByDueDateOfTheUsersSpeciesAndTakeTheAdvances) {
    adminSql("INSERT INTO velmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (5030, 'RES', 'Reservada');"
             "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (5030, 'COMPRA COM ESPECIE (XML)')");
    aprendeComo4870(5030);
    // The material of direct application whose distribution the advance's cost split follows.
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta) "
             "VALUES ('4708', 'LUVA NITRILICA', 'KG', 'D', 2501, 1);"
             "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('4708', 'KG', 1, 1);"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4708', 2501);"
             "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (4708, 1, 10, 'Materiais Diretos'), "
             "(4709, 1, 11, 'Materiais Indiretos');"
             "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (10, 'MATERIAIS DIRETOS'), (11, 'MATERIAIS INDIRETOS') "
             "ON CONFLICT DO NOTHING");
    // A supplier whose entity is inactive.
    adminSql("INSERT INTO velmo_ven.entidade (id_entidade, nome, ativa) VALUES (5031, 'Frigorifico Encerrado', 0);"
             "INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (5031, 5031, 'Frigorifico Encerrado')");
    const QString recusaEspecie = QString::fromUtf8("Espécie de Título não permitida para o usuário! Verifique!");
    const struct Caso {
        const char* nome;
        int numero;
        const char* total;
        std::vector<fakes::DupFornecedor> dups;
        // The advance of the supplier the clerk takes when asked (none: nothing is asked).
        const char* adiantamento = nullptr;
        // The clerk's edits of the titles grid: row, column, text.
        std::vector<std::tuple<int, const char*, const char*>> edicoes = {};
        const char* especieCategoria = nullptr;
        const char* especiePadrao = "25501";
        // The clerk splits the items over two accounts, 60 % and 40 %.
        bool distribui = false;
        // The note's titles by due date (number:value:species:origin), their cost lines and the
        // advance's approval; or the refusal's messages and error.
        std::string titulos = "", custos = "", aprovacao = "";
        std::vector<std::pair<const char*, QString>> mensagens = {};
        QString erro = {};
        // A question the clerk answers Yes before the refusal.
        QString confirma = {};
    } casos[] = {
        {"due dates out of order", 4941, "300.00",
         {{"001", "2027-03-10", "100.00"}, {"002", "2027-01-10", "100.00"}, {"003", "2027-02-10", "100.00"}}, nullptr, {}, nullptr, "25501", false,
         "4941-1:100.00:25501:M 4941-2:100.00:25501:M 4941-3:100.00:25501:M"},
        {"a value typed with thousands", 4942, "1234.56", {{"001", "2027-01-14", "1000.00"}}, nullptr, {{0, "Valor", "1.234,56"}}, nullptr,
         "25501", false, "4942-1:1234.56:25501:M"},
        {"the category's species", 4943, "300.00", {{"001", "2027-01-14", "300.00"}}, nullptr, {}, "25502", "25501", false,
         "4943-1:300.00:25502:M"},
        {"the category's species refused, the company's default", 4944, "300.00", {{"001", "2027-01-14", "300.00"}}, nullptr, {}, "5030",
         "25501", false, "4944-1:300.00:25501:M"},
        {"both species refused", 4945, "300.00", {{"001", "2027-01-14", "300.00"}}, nullptr, {}, "5030", "5030", false, "", "", "",
         {{"MessageDlg", recusaEspecie}}, QStringLiteral("Erro ao importar nota 4945 - Operação cancelada.")},
        {"an advance numbered among the titles, with its own cost split", 4946, "300.00", {{"001", "2027-01-14", "300.00"}}, "100.00", {},
         nullptr, "25501", true, "A45201:100.00:A 4946-2:200.00:25501:M", "4946-2=120.00+80.00 A45201=60.00+40.00", "A"},
        {"an advance on a note of total 0", 4947, "0.00", {}, "100.00", {}, nullptr, "25501", false, "", "", "", {},
         QString::fromUtf8("Erro ao importar nota 4947 - 4947Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!")},
        // The clerk tries to move the advance after the instalment and to lower it, which an advance
        // refuses, and gives the instalment the note's whole and more: the titles exceed the note.
        {"payments above the total", 4948, "300.00", {{"001", "2027-01-14", "300.00"}}, "100.00",
         {{0, "DataVencimento", "20/01/2027"}, {0, "Valor", "-50,00"}, {1, "Valor", "350,00"}}, nullptr, "25501", false, "", "", "",
         {{"MessageBox", QString::fromUtf8("Valor dos Títulos não confere com os itens da nota.")}},
         QString::fromUtf8("Erro ao importar nota 4948 - Operação cancelada.")},
        {"a title of an inactive supplier", 4949, "300.00", {{"001", "2027-01-14", "300.00"}}, nullptr, {{0, "Fornecedor", "5031"}}, nullptr,
         "25501", false, "", "", "", {},
         QString::fromUtf8("Erro ao importar nota 4949 - 4949 - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                           "de Entidades! "),
         QString::fromUtf8("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET sequencial_especie_titulo = ") +
                 (c.especieCategoria ? c.especieCategoria : "NULL") + " WHERE id_categoria_nota_entrada = 5030;"
                 "UPDATE velmo_mat.parametro_materiais SET sequencial_especie_default = " + c.especiePadrao + " WHERE codigo_empresa = 1;"
                 "DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 45201;"
                 "DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 45201;"
                 "UPDATE velmo_mat.material_fornecedor SET codigo_material = '" + (c.distribui ? "4708" : "4871") +
                 "' WHERE codigo_fornecedor = 9471 AND codigo_material_fornecedor = 'AB-1'");
        if (c.adiantamento) {
            adminSql(importacaov3::AdiantamentoSql(45201, c.adiantamento));
            script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), int(mrYes));
        }
        fakes::NFe400 n = nfe(c.numero);
        n.itens = 1;
        n.stRetido.clear();
        n.valorTotal = QString::fromLatin1(c.total);
        n.dups = c.dups;
        importa(comValores(n, {n.valorTotal}), [&](TelaV3& t) {
            preenche(t, QStringLiteral("5030"));
            if (c.distribui) {
                t.cxGrid1DBBandedTableView1->FocusViewRow(0);
                int linha = 0;
                for (const auto& [valor, conta] : {std::pair{"180,00", "10"}, std::pair{"120,00", "11"}}) {
                    ASSERT_TRUE(t.BIncluirDistribuicao->Press());
                    ASSERT_TRUE(t.cxGridDistribuicao->EditCell(linha, QStringLiteral("Valor"), QString::fromLatin1(valor)));
                    ASSERT_TRUE(t.cxGridDistribuicao->EditCell(linha++, QStringLiteral("CodigoContaContabil"), QString::fromLatin1(conta)));
                }
            }
            // The advance the clerk took is the first title; it takes no edit.
            for (const auto& [linha, coluna, texto] : c.edicoes)
                ASSERT_EQ(t.cxGridTitulos->EditCell(linha, QString::fromLatin1(coluna), QString::fromUtf8(texto)), !(c.adiantamento && linha == 0))
                    << coluna;
            if (!c.erro.isEmpty()) {
                if (!c.confirma.isEmpty()) script.Expect("MessageDlg", c.confirma, int(mrYes));
                EXPECT_EQ(gravaRecusado(t, script, c.mensagens, true).toStdString(), c.erro.toStdString());
                return;
            }
            gravaComSucesso(t, script);
        });
        const std::string daNota =
            "(SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "')";
        if (!c.erro.isEmpty()) {
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + n.chave.toStdString() + "'"), "0");
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE numero_titulo LIKE '" + std::to_string(c.numero) +
                               "-%' OR (id_titulo_pagar = 45201 AND sequencial_nota_entrada IS NOT NULL)"),
                      "0");
            continue;
        }
        EXPECT_EQ(valorSql("SELECT string_agg(concat_ws(':', numero_titulo, valor, sequencial_especie_titulo, origem), ' ' "
                           "ORDER BY data_vencimento, id_titulo_pagar) FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = " + daNota),
                  c.titulos);
        if (!c.custos.empty())
            EXPECT_EQ(valorSql("SELECT string_agg(x.numero_titulo || '=' || x.linhas, ' ' ORDER BY x.numero_titulo) FROM (SELECT t.numero_titulo, "
                               "string_agg(CAST(l.valor AS text), '+' ORDER BY l.codigo_empenho) AS linhas FROM velmo_fin.titulo_pagar t "
                               "JOIN velmo_fin.custo_titulo_pagar l ON l.sequencial_titulo_pagar = t.id_titulo_pagar "
                               "WHERE t.sequencial_nota_entrada = " + daNota + " GROUP BY t.numero_titulo) x"),
                      c.custos);
        // The split's lines as the clerk typed them, without cost object.
        if (c.distribui)
            EXPECT_EQ(valorSql("SELECT string_agg(concat_ws(':', codigo_material, codigo_almoxarifado, codigo_empenho, "
                               "COALESCE(CAST(codigo_objeto_custo AS text), 'null'), valor), ' ' ORDER BY id_objeto_custo_item_entrada) "
                               "FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = " + daNota),
                      "4708:2501:10:null:180.00 4708:2501:11:null:120.00");
        if (!c.aprovacao.empty())
            EXPECT_EQ(valorSql("SELECT situacao_aprovacao FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 45201"), c.aprovacao);
    }
}

}  // namespace

// The clerk's screen that writes down each step of the save it reaches, and whether the save's
// transaction was open then; a step may be told to fail.
class TelaPassosGravacao : public TelaV3 {
public:
    using TelaV3::TelaV3;
    std::vector<std::string> passos;
    std::string falhaNoPasso;
    void SetSeqCategoriaEntrada(const QVariant& v) override {
        passo("0");
        TelaV3::SetSeqCategoriaEntrada(v);
    }
    bool CategoriaExigeOrdemCompra(qint64 c) override { return passo("1"), TelaV3::CategoriaExigeOrdemCompra(c); }
    void geraDistribuicaoCustoAutomatica() override { passo("3"), TelaV3::geraDistribuicaoCustoAutomatica(); }
    void geraDistribuicaoCustoMultiCte() override { passo("3"), TelaV3::geraDistribuicaoCustoMultiCte(); }
    void geraDistribuicaoCustoFrete() override { passo("3"), TelaV3::geraDistribuicaoCustoFrete(); }
    void verificaOrdemCompraDireta() override { passo("4"), TelaV3::verificaOrdemCompraDireta(); }
    // The bulletins belong to an order paid by card: the return takes the refund rule at once.
    bool boletimComPedidoCartao(qint64) override { return passo("5"), true; }
    void gravaParametrosCte(const platform::db::Params& item) override { passo("6a"), TelaV3::gravaParametrosCte(item); }

protected:
    void confereCfopGravacao() override { passo("2"), TelaV3::confereCfopGravacao(); }
    bool validaAlmoxarifadoMaterial(const QString& m, const QVariant& a) override { return passo("6"), TelaV3::validaAlmoxarifadoMaterial(m, a); }
    void validaUnidadeGravacao(const QString& u) override { passo("6"), TelaV3::validaUnidadeGravacao(u); }
    void gravaTitulos(qint64 nota) override { passo("títulos"), TelaV3::gravaTitulos(nota); }
    void gravaDocumentosRelacionados(qint64 nota) override { passo("7"), TelaV3::gravaDocumentosRelacionados(nota); }
    void gravaArquivoXML(qint64 nota) override { passo("8"), TelaV3::gravaArquivoXML(nota); }

private:
    // A step the save runs once per item or per part is written once.
    void passo(const char* p) {
        const std::string s = std::string(p) + (platform::db::Database::byName(QStringLiteral("Data_Base")).inTransaction() ? "" : "*");
        if (passos.empty() || passos.back() != s) passos.push_back(s);
        if (falhaNoPasso == p) throw rtl::Exception(QString::fromUtf8("Falha provocada no passo ") + QString::fromLatin1(p) + u'.');
    }
};

// The CT-e of the freight category, also a return's with bulletins where a case says so, and the
// NF-e of the order category, saved by the clerk on the recording screen.
class PassosGravacaoV3 : public GravacaoCTeV3 {
protected:
    void SetUp() override {
        GravacaoCTeV3::SetUp();
        adminSql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao) VALUES (5230, 115, 'I');"
                 "UPDATE velmo.config_velmo SET inicio_nova_dev_financeira = DATE '2026-01-01'");
    }
    TelaV3& le(const QByteArray& xml, const char* especie) override { return LeDocumentoV3<TelaPassosGravacao>(tela, xml, especie); }
    TelaPassosGravacao& gravando() { return static_cast<TelaPassosGravacao&>(*tela); }
    // The rows of the note and of everything the save writes with it, over the whole database.
    std::string linhas() {
        return valorSql("SELECT concat_ws('|', (SELECT count(*) FROM velmo_mat.nota_entrada), (SELECT count(*) FROM velmo_mat.item_entrada), "
                        "(SELECT count(*) FROM velmo_mat.objeto_custo_item_entrada), (SELECT count(*) FROM velmo_fin.titulo_pagar), "
                        "(SELECT count(*) FROM velmo_mat.nota_entrada_documentos), (SELECT count(*) FROM velmo_mat.parametro_import_xml_cte), "
                        "(SELECT count(*) FROM velmo_ven.boletim_ocorrencia_dev WHERE sequencial_nota_entrada IS NOT NULL))");
    }
};

// The steps come in their order: the category and the order requirement before the transaction
// (marked *), then the CFOPs, the distribution, the direct order, the bulletins, the items'
// locations and units, each CT-e item's parameters, the titles, the related documents and the
// XML, all inside it.
TEST_F(PassosGravacaoV3, TheSaveRunsItsStepsInOrderTheFirstTwoBeforeTheTransaction) {
    const struct Caso {
        const char* nome;
        const char* especie;
        std::vector<std::string> passos;
    } casos[] = {
        {"NF-e of a category with purchase orders", "NFE", {"0*", "1*", "2", "3", "4", "6", "títulos", "7", "8"}},
        {"CT-e of a return with bulletins", "CTE", {"0*", "2", "3", "4", "5", "6", "6a", "títulos", "7", "8"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const bool ehCte = std::string(c.especie) == "CTE";
        if (ehCte) adminSql("UPDATE velmo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1 WHERE id_categoria_nota_entrada = 4706");
        importa(ehCte ? fakes::DocumentoCTeFornecedor(cte(kSaida)) : fakes::DocumentoNFe400(nfe(5230)), [&](TelaV3& t) {
            preenche(t, QString::fromLatin1(ehCte ? "4706" : "4870"));
            if (ehCte) {
                t.RxMemoryBO->Append();
                t.RxMemoryBO->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetValue(5230);
                t.RxMemoryBO->Post();
            }
            // Only what the save itself runs.
            gravando().passos.clear();
            gravaComSucesso(t, script);
        }, c.especie);
        EXPECT_EQ(gravando().passos, c.passos);
    }
    EXPECT_EQ(nota("regra_financeira_devolucao"), "R");
}

// A step that fails inside the transaction takes back everything the save wrote before it and
// names the document; nothing is left to undo by hand.
TEST_F(PassosGravacaoV3, AFailureInTheBulletinStepLeavesNoRowAndNamesTheDocument) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1 WHERE id_categoria_nota_entrada = 4706");
    const std::string antes = linhas();
    importa(fakes::DocumentoCTeFornecedor(cte(kSaida)), [&](TelaV3& t) {
        gravando().falhaNoPasso = "5";
        preenche(t, QStringLiteral("4706"));
        t.RxMemoryBO->Append();
        t.RxMemoryBO->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetValue(5230);
        t.RxMemoryBO->Post();
        gravando().passos.clear();
        const QString erro = gravaRecusado(t, script, {}, true);
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao importar nota 321 - "))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8("Falha provocada no passo 5."))) << erro.toStdString();
        EXPECT_FALSE(db().inTransaction());
    }, "CTE");
    EXPECT_EQ(gravando().passos, (std::vector<std::string>{"0*", "2", "3", "4", "5"}));
    EXPECT_EQ(linhas(), antes);
}

// Unattended through the freight entry's intent, the CT-e is one note of the category with its
// freight item at the parameter's material and situation, the outgoing note it carries as
// its related document (the category relates documents), and the category's parameter kept as the only one for the freight.
TEST_F(GravacaoCTeV3, UnattendedTheCTeStoresItsFreightItemAndTheNoteItCarries) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE id_categoria_nota_entrada = 4706;"
             "UPDATE velmo_nfe.nota_fiscal SET tipo_documento = 1, sequencial_nota = 4706 WHERE id_nota_fiscal = 4706");
    EXPECT_EQ(importaSemUsuario(), QString());
    const std::string daNota = "(SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + std::string(kChaveCTe) + "')";
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', codigo_material, codigo_situacao_tributaria, valor_total), ' ') "
                       "FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = " + daNota),
              "4871|090|850.00");
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', tipo, nota_saida_relacionada), ' ') FROM velmo_mat.nota_entrada_documentos "
                       "WHERE sequencial_nota_entrada = " + daNota),
              "S|4706");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 4706"), "1");
    EXPECT_EQ(valorSql("SELECT arquivo_xml LIKE '%<cteProc%' FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " + daNota), "t");
}
