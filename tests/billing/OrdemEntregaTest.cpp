// The delivery orders of the load list: the notes of a range of loads, a page per load with the
// company, the customer and the delivery place, the carrier and the driver, the items and the
// date in words; rendered to PDF and read back from the report's pages. Rows of a company of
// its own, in a transaction rolled back at the end.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Impressao_Parametros.h"
#include "FaturamentoTeste.h"
#include "fixtures/TestDb.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

// Loads 7301 (a typed driver, the customer's own address, two notes: one generated, one printed,
// and a cancelled one) and 7302 (an employee as driver, a note for a rural property).
const char kDadosEntrega[] = R"SQL(
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (7301, 'Maringá', 'PR'), (7302, 'Londrina', 'PR');
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep, inscricao_estadual, telefone, fax,
       endereco, codigo_cidade) VALUES
  (73, 'Cooperativa de Teste da Entrega', 'AGRI', '73.000.000/0001-73', 'PR', '87000-000', '7300000001', '(44) 3000-7300',
   '(44) 3000-7301', 'Rua das Entregas, 73', 7301);
INSERT INTO velmo_ven.parametros (codigo_empresa, expedicao_manual_simplificada) VALUES (73, 1);
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, uf, cgc, inscricao_estadual, telefone, endereco, numero,
       cep, codigo_cidade) VALUES
  (7301, 'Armazém Um da Entrega', 'J', 'PR', '73.111.111/0001-11', '7311', '(44) 3111-1111', 'Avenida Um', '100', '87001-001', 7301),
  (7302, 'Sítio Dois da Entrega', 'F', 'PR', '733.222.222-22', '7322', '(43) 3222-2222', 'Rua Dois', '200', '86002-002', 7302);
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, complemento, cep, cidade, uf) VALUES
  (7301, 'Fazenda Boa Vista', 'Estrada Rural km 12', 'Seguir pela PR-445 até a placa azul', '86100-000', 'Tamarana', 'PR');
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, endereco, codigo_cidade) VALUES
  (7301, 'Transportes da Entrega Ltda', 'Rodovia 7301', 7302);
INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, cpf) VALUES (7301, 'Motorista Funcionário', '111.222.333-44');
INSERT INTO velmo_mat.unidade_medida (unidade_medida, descricao) VALUES ('SC', 'Saco');
INSERT INTO velmo_mat.material (codigo_material, unidade_medida) VALUES ('M7301', 'CX');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material, quantidade_caixa,
       metodo_conversao, embalagem) VALUES
  (7301, 7301, 'Adubo Orgânico', 'SC', 'M7301', 10, 'E', 'Saco 50 kg'), (7302, 7302, 'Boi Semente', 'KG', NULL, NULL, NULL, NULL);
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, usuario_visto, data_saida, placa_veiculo, nome_motorista,
       codigo_motorista, sequencial_transportadora) VALUES
  (7301, 73, 'TESTE', '2026-03-05 08:00', 'ABC1D23', 'Motorista Digitado', NULL, 7301),
  (7302, 73, 'TESTE', '2026-11-20 09:00', 'XYZ9K87', 'Nome Que Não Vale', 7301, 7301);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido, sequencial_romaneio)
  VALUES (73001, 83001, 73, 7301, 'F', 1, 7301);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido, tipo_unidade_medida)
  VALUES (730011, 73001, 7301, 30, 1, 'U');
INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada) VALUES (7301), (7302), (7303);
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada) VALUES
  (7301, 730011, 7301), (7302, 730011, 7302), (7303, 730011, 7303);
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio, situacao,
       id_propriedade_rural) VALUES
  (73011, 1001, 73, 7301, 7301, 'G', NULL), (73012, 1002, 73, 7301, 7301, 'I', NULL), (73013, 1003, 73, 7301, 7301, 'C', NULL),
  (73021, 2001, 73, 7302, 7302, 'G', 7301);
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       sequencial_item_pedido) VALUES
  (730111, 73011, 7301, 30, 730011), (730121, 73012, 7302, 1250.5, NULL), (730131, 73013, 7302, 99, NULL),
  (730211, 73021, 7302, 480, NULL);
)SQL";

}  // namespace

// Each test starts from the rows above plus a logo, and reaches the delivery order either through
// the screen's button and its dialogs or by filling the note list and opening the query directly.
class OrdemEntrega : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        inicia(false);
        // PQexec takes the whole batch of statements in one string and stops at the first that
        // fails. The result it returns is that of the last statement run, so one status check
        // covers every insert.
        PGresult* r = PQexec(conn, kDadosEntrega);
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        // A small logo for the company.
        QImage logo(8, 4, QImage::Format_RGB32);
        // A QImage built from a size has undefined pixels until it is filled. The 8 by 4 size is
        // what the test later recognises on the page.
        logo.fill(Qt::red);
        QByteArray png;
        // The buffer writes straight into the byte array, so the array holds the whole PNG once
        // save returns.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "PNG");
        // The picture is binary, so it goes in as a bound parameter and cannot be part of the text
        // batch above.
        db().exec("UPDATE velmo_fis.empresa SET logotipo = :L WHERE codigo_empresa = 73", {{"L", png}});
        db().exec("CALL velmo.pkg_velmo__set_empresa(73)");
    }
    // Queues the answer to the range dialog, so it has to be called before the button that opens
    // the dialog is pressed. The two texts are captured by value because the handler runs after
    // this method has returned.
    void faixa(const QString& ini, const QString& fim) {
        script.ExpectModal("F_Faturamento_Impressao_Parametros", [ini, fim](Form& tela) {
            // The cast is unchecked: it relies on the form name given to ExpectModal matching this
            // type.
            auto& d = static_cast<billing::TF_Faturamento_Impressao_Parametros&>(tela);
            d.Romaneio_Inicial->setText(ini);
            d.Romaneio_Final->setText(fim);
            d.B_OK->Press();
        });
    }
};

// Both dialogs are scripted first, then one press runs the whole path: range, report, preview.
// What the preview handler collects is checked after the press returns.
TEST_F(OrdemEntrega, APagePerLoadWithItsDeliveryPlaceDriverItemsAndTheDateInWords) {
    velmo::executa_faturamento(0);
    auto& f = *F_Faturamento;
    f.b_ordem_entrega->setVisible(true);
    // The range dialog comes up before the preview, and the two expectations are queued in that
    // order.
    faixa("7301", "7302");
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("ordem.pdf");
    // Texts and logo are copied out of the report here, since the handler generates it again and
    // the query is closed by the time they are checked.
    std::vector<QStringList> paginas;
    QImage logoNaPagina;
    // Capturing by reference works because the handler runs inside the Press below, while these
    // locals are still alive.
    script.ExpectModal("F_Preview", [&](Form& tela) {
        auto& rp = *f.RP_Ordem_Carregamento;
        ASSERT_TRUE(rp.Gerado());
        for (int i = 0; i < rp.TotalPaginas(); ++i) paginas.push_back(rp.TextosDaPagina(i));
        // If the first page held several pictures, the last one would be kept.
        for (const auto& it : rp.Paginas()[0].itens)
            if (it.tipo == platform::print::ItemPagina::Imagem) logoNaPagina = it.imagem;
        // Generating again in the same run does not read the logo again.
        db().exec("UPDATE velmo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 73");
        // The logo column is already null at this point, so a picture still present after this run
        // must come from the first one. The PDF saved next is that of the second run.
        rp.Gerar();
        rp.SalvarPdf(pdf);
        EXPECT_FALSE(f.ppImage1->imagem.isNull());
        tela.Close();
    });
    f.b_ordem_entrega->Press();
    EXPECT_FALSE(velmo::F_Preview.Assigned());
    EXPECT_FALSE(f.Q_Ordem_Carregamento->Active());
    // The exact size shows that the picture on the page is the one stored for the company.
    EXPECT_EQ(logoNaPagina.size(), QSize(8, 4));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // A PDF file opens with this signature; the page contents are checked from the report's texts
    // instead.
    EXPECT_TRUE(arquivo.read(5) == "%PDF-");

    // This has to stop the test on failure, because both pages are indexed next.
    ASSERT_EQ(paginas.size(), 2u);
    // Joining with a line break keeps a match inside one text of the page: no expected string can
    // be found across two neighbours.
    const QString um = paginas[0].join('\n'), dois = paginas[1].join('\n');
    for (const QString& p : {um, dois}) {
        SCOPED_TRACE(p.toStdString());
        // Both loads share the company and the carrier, so these texts belong on each page. The
        // carrier's city, Londrina, differs from the company's, Maringá, so mixing up the two
        // lookups would show.
        for (const char* t : {"Ordem de Entrega", "Cooperativa de Teste da Entrega", "CNPJ: 73.000.000/0001-73", "Insc.Est.: 7300000001",
                              "Fone: (44) 3000-7300", "Fax: (44) 3000-7301", "End.: Rua das Entregas, 73", "Cep: 87000-000",
                              "Cidade: Maringá", "UF: PR", "Transportador: Transportes da Entrega Ltda Rodovia 7301 Londrina PR",
                              "Nota Produto Unidade Quantidade Volumes",
                              "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso.",
                              "Responsável pela Entrega"})
            EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
    }
    // Load 7301: the customer's own address, the typed driver, the generated and the printed
    // note (not the cancelled one), the volumes of the boxes.
    EXPECT_TRUE(um.contains("Nº 7301")) << um.toStdString();
    EXPECT_TRUE(um.contains("Data 05/03/2026"));
    EXPECT_TRUE(um.contains("Cliente: Armazém Um da Entrega Fone: (44) 3111-1111"));
    EXPECT_TRUE(um.contains("Endereço: Avenida Um, 100 Cep: 87001-001 Maringá PR"));
    EXPECT_TRUE(um.contains("CNPJ: 73.111.111/0001-11 Insc.Est.: 7311"));
    // The typed driver has no employee record and so no CPF: the empty value leaves two spaces
    // before the plate.
    EXPECT_TRUE(um.contains("Motorista: Motorista Digitado CPF:  Placa: ABC1D23"));
    // 30 units in boxes of 10 under method 'E' give 3 volumes, labelled with the material's unit
    // CX, while the quantity carries the description of the product's unit. The order item has
    // three lots; joining them without care would turn 30 into 90.
    EXPECT_TRUE(um.contains("1001 Adubo Orgânico Saco 30,000 3 CX")) << um.toStdString();
    // This product has no material and no box quantity, so no volumes are expected. Quantities
    // print with three decimals, a comma before them and a dot for thousands.
    EXPECT_TRUE(um.contains("1002 Boi Semente KG 1.250,500"));
    EXPECT_FALSE(um.contains("1003"));
    EXPECT_TRUE(um.contains("Maringá, 05 de março de 2026"));
    EXPECT_TRUE(um.contains("Armazém Um da Entrega CNPJ: 73.111.111/0001-11"));
    EXPECT_FALSE(um.contains("Sítio Dois"));
    // Load 7302: the rural property's address and its complement as itinerary, the employee.
    EXPECT_TRUE(dois.contains("Nº 7302"));
    // The note's rural property takes the place of the customer's street, postcode and city.
    EXPECT_TRUE(dois.contains("Endereço: Estrada Rural km 12 Cep: 86100-000 Tamarana PR"));
    EXPECT_TRUE(dois.contains("Itinerário: Seguir pela PR-445 até a placa azul"));
    // With an employee code on the load, name and CPF come from the employee, and the name typed
    // on the load is ignored.
    EXPECT_TRUE(dois.contains("Motorista: Motorista Funcionário CPF: 111.222.333-44 Placa: XYZ9K87"));
    EXPECT_FALSE(dois.contains("Nome Que Não Vale"));
    EXPECT_TRUE(dois.contains("2001 Boi Semente KG 480,000"));
    EXPECT_TRUE(dois.contains("Maringá, 20 de novembro de 2026"));
    // This customer is a person ('F'), yet the number is printed under the same CNPJ label.
    EXPECT_TRUE(dois.contains("Sítio Dois da Entrega CNPJ: 733.222.222-22"));
    EXPECT_FALSE(dois.contains("Armazém Um"));
    // The notes chosen for the report stay listed under key 0 after printing. The cancelled 73013
    // is absent, so it was left out before the report read its rows.
    EXPECT_EQ(db().scalar("SELECT string_agg(CAST(numero AS varchar), ',' ORDER BY numero) FROM velmo.clausula_in WHERE chave = 0").toString(),
              "73011,73012,73021");
}

// Skips the dialogs: the query takes its notes from the list under key 0, so filling that list is
// enough to open it.
TEST_F(OrdemEntrega, TheConvertedQuantityFollowsTheBoxConversion) {
    velmo::executa_faturamento(0);
    auto& f = *F_Faturamento;
    // Clearing first leaves note 73011 as the single entry, so the current row after opening is
    // its one item.
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, QVariant(73011.0));
    auto& q = *f.Q_Ordem_Carregamento;
    // Reopens the query on each call, so that the value reflects the product update made just
    // before.
    auto convertida = [&] {
        q.Close();
        q.Open();
        return q.FieldByName("QUANTIDADE_CONVERTIDA").AsFloat();
    };
    // Method 'E' divides: 30 / 10 = 3.
    EXPECT_DOUBLE_EQ(convertida(), 3);
    db().exec("UPDATE velmo_ven.produto SET metodo_conversao = 'M' WHERE sequencial_produto = 7301");
    // Method 'M' multiplies: 30 * 10 = 300.
    EXPECT_DOUBLE_EQ(convertida(), 300);
    // No box quantity: the quantity itself, never a division by zero.
    db().exec("UPDATE velmo_ven.produto SET quantidade_caixa = 0, metodo_conversao = 'E' WHERE sequencial_produto = 7301");
    EXPECT_DOUBLE_EQ(convertida(), 30);
    EXPECT_EQ(q.FieldByName("EMBALAGEM").AsString(), "Saco 50 kg");
    q.Close();
}

// The date line in words is printed with the company's city, and without it when the company has none.
TEST_F(OrdemEntrega, TheDateInWordsWithAndWithoutTheCompanysCity) {
    velmo::executa_faturamento(0);
    auto& f = *F_Faturamento;
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, QVariant(73011.0));
    auto& q = *f.Q_Ordem_Carregamento;
    // An empty QVariant is bound as null, which is the company without a city.
    for (const auto& [cidade, esperado] : std::vector<std::pair<QVariant, QString>>{
             {QVariant(7301), "Maringá, 05 de março de 2026"}, {QVariant(), "05 de março de 2026"}}) {
        SCOPED_TRACE(esperado.toStdString());
        db().exec("UPDATE velmo_fis.empresa SET codigo_cidade = :C WHERE codigo_empresa = 73", {{"C", cidade}});
        q.Close();
        q.Open();
        // Compared whole, so a comma left in front of the date when the city is missing would
        // fail.
        EXPECT_EQ(q.FieldByName("DATA_EXTENSO").AsString(), esperado);
    }
    q.Close();
}
