// The return forms of Brinmora (after the print dialog, eleven rows a sheet) and Caltrevo (in the
// preview, fifteen rows a page), run through their exports on returns made to measure: the golden
// pages, where the sheets break, the discount, SUFRAMA and foreign-client rules, the tax groups'
// observations and what a reprint or an unprinted preview writes.
#include <gtest/gtest.h>

#include <QObject>

#include "NotaSaidaTeste.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "printing/returns/U_ImpressaoNotaDevolucao.h"

using namespace notateste;

namespace devolucaocfopteste {

const char kBrinmora[] = "ex_impressao_nota_devolucao_brinmora";
const char kCaltrevo[] = "ex_impressao_nota_devolucao_caltrevo";

const velmo::RotinaImpressao kRotinas[] = {
    {kBrinmora, velmo::FormaArgumentos::B,
     reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaB(&printing::ImpressaoNotaDevolucaoBrinmora, a, b); }),
     velmo::TipoDocumento::NotaDevolucao},
    {kCaltrevo, velmo::FormaArgumentos::B,
     reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaB(&printing::ImpressaoNotaDevolucaoCaltrevo, a, b); }),
     velmo::TipoDocumento::NotaDevolucao},
};

// A discount of the sale note: type, percentage, value.
struct Desconto {
    const char* tipo;
    const char* percentual;
    const char* valor;
};

// A return of `linhas` products (301 to 330 by code: even ones by weight, odd ones by the box),
// each through an order item of the sale note's order; keys from 3480 up.
struct Retorno {
    int id = 3480;
    int linhas = 3;
    int zeros = 0;             // the first rows at price 0
    int cliente = 4601;        // 4602 a person, 4603 abroad ('E'), 4604 with SUFRAMA valid until 14/12/2026
    int categoria = 209;       // 211 does not validate SUFRAMA
    const char* emissao = "2026-12-15";
    int notas = 1;
    std::vector<Desconto> descontos;
    bool baseIgual = false;    // BASE_ICMS equal to TOTAL_PRODUTOS
    bool transportadora = true;
    const char* situacao = nullptr;      // the return's
    const char* situacaoNota = "D";      // its entry note's
};

using MarcaDevolucao = std::tuple<std::size_t, int, int, const char*>;

void confereMarcas(const platform::print::DotMatrixPrinter& imp, const std::vector<MarcaDevolucao>& marcas) {
    for (const auto& [folha, linha, coluna, texto] : marcas)
        EXPECT_EQ(naFolha(&imp, folha, linha, coluna).toStdString(), texto) << folha << ":" << linha << "/" << coluna;
}

class DevolucaoCfop : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        velmo::RegistraRotinasImpressao(kRotinas, std::size(kRotinas));
        executaSql(
            "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1), ('AM', 2), ('EX', 3) ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome,"
            " codigo_natureza_reversa) VALUES (1202, 'E', 'DEVOLUCAO', 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO', NULL),"
            " (5405, 'S', 'VENDA COM ST', 'VENDA COM ST', 1411.5);"
            "UPDATE velmo_mat.natureza_operacao SET codigo_natureza_reversa = 1202 WHERE codigo_natureza_operacao = 5101;"
            "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie, valida_suframa)"
            " VALUES (211, 'VENDA SEM SUFRAMA', '1', 'NF', 0);"
            "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (2062, '02062200');"
            "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida,"
            " codigo_grupo_icms, codigo_classificacao_fiscal) SELECT 4880 + g, 300 + g, 'MIUDO ' || g,"
            " 'MIUDO BOVINO CONGELADO ' || g, CASE WHEN g % 2 = 0 THEN 'KG' ELSE 'CX' END, 4880, 2062 FROM generate_series(1, 30) g;"
            "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
            " codigo_situacao_tributaria, aliquota, codigo_natureza_operacao)"
            " SELECT g, c, d, '000', 12, CASE WHEN g = 4881 THEN 5405 ELSE 5101 END"
            " FROM unnest(ARRAY[4880, 4881]) g, unnest(ARRAY[209, 211]) c, generate_series(1, 3) d;");
        imp.MostrarProgresso = false;
    }

    void cria(const Retorno& r) {
        const QString id = QString::number(r.id);
        for (int n = 1; n <= r.notas; ++n) {
            Nota venda;
            venda.seq = r.id * 10 + n;
            venda.numero = 7000 + (r.id - 3480) * 10 + n;
            venda.cliente = r.cliente;
            venda.categoria = r.categoria;
            venda.itens = 0;
            venda.dataEmissao = r.emissao;
            criaNota(venda);
        }
        const int venda = r.id * 10 + 1;
        QString sql = QStringLiteral(
            "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
            " SELECT %2 * 100 + g, %2, 4880 + g FROM generate_series(1, 30) g;"
            "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso,"
            " quantidade, valor_unitario, codigo_situacao_tributaria, aliquota_icms)"
            " SELECT %2 * 100 + g, %2, 4880 + g, 10.5, 2, 18.9, '000', 12 FROM generate_series(1, 30) g;"
            "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao,"
            " data_entrada, codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias,"
            " especie_volumes, peso_bruto, peso_liquido, tipo_frete, sequencial_transportadora, placa_veiculo)"
            " VALUES (%1, 1, %1 + 2000, TIMESTAMP '2026-12-16 00:00', TIMESTAMP '2026-12-16 00:00', %3, '%4', 1234.5, 1280.75,"
            " 45.8, 0.45, 'CAIXA', 520.5, 498.25, 'C', %5, 'ABC1D23');"
            "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto,"
            " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES"
            " (%1 * 10 + 1, %1, 1, 1, 1202, %6, 12, 120), (%1 * 10 + 2, %1, 2, 1, 1202, 0, 0, 34.1);"
            "INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, situacao)"
            " VALUES (%1, %1, %3, %7);"
            "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
            " sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)"
            " SELECT %1 * 1000 + g, %1, %2, 4880 + (g - 1) % 30 + 1, 2, 10.5, CASE WHEN g <= %9 THEN 0 ELSE 18.9 END"
            " FROM generate_series(1, %8) g;")
                          .arg(id, QString::number(venda), QString::number(r.cliente), QString::fromLatin1(r.situacaoNota),
                               r.transportadora ? QStringLiteral("4601") : QStringLiteral("NULL"),
                               r.baseIgual ? QStringLiteral("1234.5") : QStringLiteral("1000"),
                               r.situacao ? QStringLiteral("'%1'").arg(QString::fromLatin1(r.situacao)) : QStringLiteral("NULL"),
                               QString::number(r.linhas), QString::number(r.zeros));
        sql += QStringLiteral(
                   "INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
                   " sequencial_nota_saida) SELECT nextval('velmo_ven.sq_devolucao_cliente_nota'), %1, %2 + g - 1"
                   " FROM generate_series(1, %3) g ON CONFLICT DO NOTHING;")
                   .arg(id, QString::number(venda), QString::number(r.notas));
        int k = 0;
        for (const Desconto& d : r.descontos)
            sql += QStringLiteral("INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida,"
                                  " valor, tipo, percentual) VALUES (%1 * 10 + %2, %3, %4, '%5', %6);")
                       .arg(id, QString::number(++k), QString::number(venda), QString::fromLatin1(d.valor),
                            QString::fromLatin1(d.tipo), QString::fromLatin1(d.percentual));
        executaSql(sql.toStdString());
    }
    // The tax group's observation of the returned products.
    void observacaoGrupo(const std::string& texto) {
        executaSql("UPDATE velmo_ven.item_grupo_icms SET observacao = '" + texto + "' WHERE codigo_grupo_icms = 4880");
    }

    // The clerk's print: Brinmora's print dialog answered and the set-up confirmed; Caltrevo's
    // set-up confirmed and its preview printed (or closed).
    void imprime(const char* exportacao, std::initializer_list<int> ids, bool confirma = true, bool recusa = false) {
        velmo::LimpaClausulaIn(0);
        for (int id : ids) velmo::InsereClausulaIn(0, (long long)id);
        const bool caltrevo = exportacao == kCaltrevo;
        if (!caltrevo) script.ExpectPrint(confirma);
        if (confirma) confirmaSetup(script, caltrevo);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
        if (caltrevo)
            script.ExpectModal(QStringLiteral("PreviewImpressora"), [confirma](platform::ui::Form& f) {
                auto& p = static_cast<platform::print::PreviewImpressoraMatricial&>(f);
                (confirma ? p.B_Imprime : p.B_Sair)->Press();
            });
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaDevolucao, QString::fromLatin1(exportacao), &dono, &imp);
    }
    std::string situacao(int id) {
        return valor("SELECT COALESCE(situacao, '-') || '/' || COALESCE(CAST(numero_nota_entrada AS text), '-')"
                     " FROM velmo_ven.devolucao_cliente WHERE id_devolucao_cliente = " + std::to_string(id));
    }
    std::string sequencia() {
        return valor("SELECT COALESCE(CAST(max(sequencia_nota) AS text), '-') FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
    }
    // The lines of sheet `folha` that print at `coluna`.
    std::vector<int> linhasNaColuna(std::size_t folha, int coluna) const {
        std::vector<int> r;
        for (const auto& c : imp.Paginas()[folha - 1].chamadas)
            if (c.coluna == coluna) r.push_back(c.linha);
        return r;
    }

    // Makes the return, prints it as the clerk does and checks its pages and marks; true when it
    // printed as many pages as expected.
    bool imprimeCaso(const char* exportacao, const Retorno& r, std::size_t paginas,
                     const std::vector<MarcaDevolucao>& marcas) {
        cria(r);
        imprime(exportacao, {r.id});
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(imp.Paginas().size(), paginas);
        if (imp.Paginas().size() != paginas) return false;
        confereMarcas(imp, marcas);
        return true;
    }

    platform::print::DotMatrixPrinter imp;
};

}  // namespace devolucaocfopteste

using namespace devolucaocfopteste;

// The golden pages: Brinmora's twelve rows over two sheets, Caltrevo's sixteen over two pages, each
// with a promotional and a SUFRAMA discount among its rows (the special one left out) and the return
// marked once printed. The carried total is the products' less the 30,00 discount on the first sheet.
TEST_F(DevolucaoCfop, Gabaritos) {
    const struct {
        const char* exportacao;
        const char* gabarito;
        int linhas;
        std::vector<MarcaDevolucao> marcas;
    } casos[] = {
        {kBrinmora, "brinmora_12.dump", 10,
         {{1, 6, 61, "XX"}, {1, 6, 70, "005480"}, {1, 11, 28, "1.202"}, {1, 14, 2, "4601 - ACOUGUE BOM PRECO"},
          {1, 14, 53, "11.222.333/0001-81"}, {1, 18, 53, "90123456-70"}, {1, 25, 2, "301"}, {1, 25, 8, "MIUDO BOVINO CONGELADO 1"},
          {1, 25, 31, "1202"}, {1, 25, 36, "2062"}, {1, 25, 45, "2,000"}, {1, 25, 65, "37,80"}, {1, 25, 76, "12"},
          {1, 26, 8, "MIUDO BOVINO CONGELA - 002"}, {1, 26, 45, "10,500"}, {1, 35, 8, "DESCONTO PROMOCIONAL.....:  12.50%"},
          {1, 35, 65, "30,00"}, {1, 36, 8, "A TRANSPORTAR..........................................."},
          {1, 36, 66, "1.151,25"}, {1, 37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {1, 47, 3, ""},
          {1, 47, 2, "**********"}, {1, 65, 13, "Folha 01 / 02 - Continua..."}, {1, 69, 71, "005480"},
          {2, 25, 8, "DE TRANSPORTE..........................................."}, {2, 25, 65, "1.151,25"},
          {2, 26, 8, "DESCONTO DE 12.00% (Art. 84 do anexo I do RICMS)"}, {2, 47, 3, "1.000,00"}, {2, 52, 65, "44.555.666/0001-72"},
          {2, 59, 2, "ENTRADA DEVOLUCAO REFERENTE A:"}, {2, 60, 2, "NOTA FISCAL Nro. 7001 EMITIDA EM: 15/12/2026"},
          {2, 65, 13, "Folha 02 / 02"}, {2, 69, 24, "4601 - ACOUGUE BOM PRECO"}, {2, 69, 57, "1280,75"}}},
        {kCaltrevo, "caltrevo_16.dump", 14,
         {{1, 4, 125, "XX"}, {1, 4, 155, "005481"}, {1, 11, 62, "1.202"}, {1, 32, 1, "301"}, {1, 32, 69, "10,500"},
          {1, 32, 103, "2,000"}, {1, 32, 145, "37,80"}, {1, 32, 160, "12"}, {1, 46, 11, "DESCONTO PROMOCIONAL.....:  12.50%"},
          {1, 47, 8, "A TRANSPORTAR..........................................."}, {1, 47, 66, "1.623,75"},
          {1, 60, 3, "**********"}, {1, 89, 153, "01 / 02"}, {1, 90, 151, "005481"},
          {2, 32, 8, "DE TRANSPORTE..........................................."}, {2, 32, 65, "1.623,75"},
          {2, 33, 11, "DESCONTO DE 12.00% (Art. 84 do anexo I do RICMS)"}, {2, 60, 3, "1.000,00"}, {2, 50, 2, "ENTRADA DEVOLUCAO REFERENTE A:"},
          {2, 89, 153, "02 / 02"}, {2, 90, 151, "005481"}}},
    };
    int id = 3480;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        Retorno r;
        r.id = id;
        r.linhas = c.linhas;
        r.descontos = {{"PR", "12.5", "30"}, {"SF", "12", "5"}, {"ES", "1", "99"}};
        cria(r);
        imprime(c.exportacao, {id});
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(imp.Paginas().size(), 2u);
        EXPECT_TRUE(imp.Enviado());
        confereMarcas(imp, c.marcas);
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
        // The promotional text ends at its per cent sign.
        EXPECT_TRUE(imp.Dump().contains(QStringLiteral("\"DESCONTO PROMOCIONAL.....:  12.50%\"")));
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_devolucao"));
        EXPECT_EQ(situacao(id), "I/" + std::to_string(id + 2000));
        ++id;
    }
    EXPECT_EQ(sequencia(), "5481");
}

// Where Brinmora's sheets break, by a table of row counts: eleven rows a sheet, the carried-forward
// line after the eleventh when another follows, the brought-forward line only for a positive total.
TEST_F(DevolucaoCfop, BrinmoraFolhasPorNumeroDeLinhas) {
    const std::string aTransportar = "A TRANSPORTAR" + std::string(43, '.'), deTransporte = "DE TRANSPORTE" + std::string(43, '.');
    const struct {
        const char* caso;
        int linhas, zeros;
        std::size_t folhas;
        std::vector<MarcaDevolucao> marcas;
    } casos[] = {
        {"11 rows: one sheet, no footer", 11, 0, 1,
         {{1, 35, 2, "311"}, {1, 36, 8, ""}, {1, 65, 13, ""}, {1, 37, 8, ""}, {1, 47, 3, "1.000,00"}}},
        {"12 rows: the carry on 36, the 12th row under the brought-forward line", 12, 0, 2,
         {{1, 35, 2, "311"}, {1, 36, 8, aTransportar.c_str()}, {1, 36, 66, "1.219,05"}, {1, 47, 3, ""}, {1, 47, 2, "**********"},
          {1, 65, 13, "Folha 01 / 02 - Continua..."}, {1, 69, 71, "005481"}, {2, 25, 8, deTransporte.c_str()},
          {2, 25, 65, "1.219,05"}, {2, 26, 2, "312"}, {2, 47, 3, "1.000,00"}, {2, 65, 13, "Folha 02 / 02"}}},
        {"22 rows: two sheets, eleven on each", 22, 0, 2,
         {{2, 26, 2, "312"}, {2, 36, 2, "322"}, {2, 37, 8, ""}, {2, 65, 13, "Folha 02 / 02"}}},
        {"a carried total of 0: no brought-forward line, the row on 25", 12, 11, 2,
         {{1, 36, 66, "0,00"}, {2, 25, 8, "MIUDO BOVINO CONGELA - 002"}, {2, 25, 2, "312"}, {2, 26, 2, ""}, {2, 65, 13, "Folha 02 / 02"}}},
    };
    int id = 3480;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Retorno r;
        r.id = id;
        r.linhas = c.linhas;
        r.zeros = c.zeros;
        if (imprimeCaso(kBrinmora, r, c.folhas, c.marcas))
            for (std::size_t f = 1; f <= c.folhas; ++f)
                for (int l : linhasNaColuna(f, 2))
                    if (l >= 25 && l < 47) EXPECT_LE(l, 36) << "sheet " << f;
        EXPECT_EQ(situacao(id), "I/" + std::to_string(id + 2000));
        ++id;
    }
}

// Brinmora's rows and blocks by the client and the return: the ICMS rate and the SUFRAMA row, the
// foreign client's document, registration and gross weight, a nature with a decimal, the notes
// referred to, a return without carrier.
TEST_F(DevolucaoCfop, BrinmoraDetalhes) {
    executaSql("UPDATE velmo_ven.produto SET codigo_grupo_icms = 4881 WHERE sequencial_produto = 4883");
    const struct {
        const char* caso;
        int cliente, categoria;
        const char* emissao;
        int notas;
        bool transportadora;
        std::vector<MarcaDevolucao> marcas;
    } casos[] = {
        {"SUFRAMA valid on the sale date: no rate, the SUFRAMA row last", 4604, 209, "2026-12-14", 1, true,
         {{1, 25, 76, ""}, {1, 25, 65, "37,80"}, {1, 28, 8, "Cod. Suframa: 200123456"}, {1, 28, 65, ""}}},
        {"SUFRAMA expired on the sale date: no rate, no row", 4604, 209, "2026-12-15", 1, true, {{1, 25, 76, ""}, {1, 28, 8, ""}}},
        {"SUFRAMA not validated by the category: no row", 4604, 211, "2026-12-14", 1, true, {{1, 28, 8, ""}}},
        {"a legal person: its document and registration, no gross weight, the rate", 4601, 209, "2026-12-15", 1, true,
         {{1, 14, 53, "11.222.333/0001-81"}, {1, 18, 53, "90123456-70"}, {1, 56, 56, ""}, {1, 25, 76, "12"},
          {1, 27, 31, "1411.5"}, {1, 25, 31, "1202"}}},
        {"a foreign client: the zero document, ISENTO, the gross weight", 4603, 209, "2026-12-15", 1, true,
         {{1, 14, 53, "00.000.000/0000-00"}, {1, 18, 53, "ISENTO"}, {1, 56, 56, "520,50"}, {1, 56, 70, "498,25"}}},
        {"four notes referred to: the first three", 4601, 209, "2026-12-15", 4, true,
         {{1, 59, 2, "ENTRADA DEVOLUCAO REFERENTE A:"}, {1, 60, 2, "NOTA FISCAL Nro. 7051 EMITIDA EM: 15/12/2026"},
          {1, 62, 2, "NOTA FISCAL Nro. 7053 EMITIDA EM: 15/12/2026"}, {1, 63, 2, ""}}},
        {"no carrier: O PROPRIO and the document empty", 4601, 209, "2026-12-15", 1, false,
         {{1, 52, 2, "O PROPRIO"}, {1, 52, 65, ""}, {1, 54, 2, ""}}},
    };
    int id = 3480;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Retorno r;
        r.id = id;
        r.cliente = c.cliente;
        r.categoria = c.categoria;
        r.emissao = c.emissao;
        r.notas = c.notas;
        r.transportadora = c.transportadora;
        imprimeCaso(kBrinmora, r, 1, c.marcas);
        EXPECT_EQ(situacao(id), "I/" + std::to_string(id + 2000));
        ++id;
    }
}

// Each product row through its order item: the order item's description and invoicing unit (its
// weight times the price for "KG"), the sale line's unit; one row for an item whose product the
// order holds twice, none for one the order does not hold.
TEST_F(DevolucaoCfop, BrinmoraLinhasPeloItemDoPedido) {
    Retorno r;
    r.linhas = 5;
    cria(r);
    executaSql("UPDATE velmo_ven.item_pedido SET descricao_faturamento = 'PICANHA DO PEDIDO', unidade_medida_faturamento = 'KG'"
               " WHERE sequencial_pedido = 34801 AND sequencial_produto = 4881;"
               "UPDATE velmo_ven.item_saida_produto SET codigo_unidade_medida = 'PC' WHERE sequencial_nota_saida = 34801"
               " AND sequencial_produto = 4883;"
               "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, descricao_faturamento)"
               " VALUES (3480199, 34801, 4882, 'OUTRA LINHA DO PEDIDO');"
               "DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = 34801 AND sequencial_produto = 4885");
    imprime(kBrinmora, {3480});
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(imp.Paginas().size(), 1u);
    confereMarcas(imp, {{1, 25, 8, "PICANHA DO PEDIDO"}, {1, 25, 45, "2,000"}, {1, 25, 65, "198,45"}, {1, 26, 2, "302"},
                        {1, 27, 2, "303"}, {1, 27, 44, "PC"}, {1, 28, 2, "304"}, {1, 29, 2, ""}});
}

// The tax groups' observations, in three pieces of 70 from two lines below the last note referred
// to, only while the base differs from the products' total; a return whose lines would reach the
// stub is refused before it is drawn and stays unprinted.
TEST_F(DevolucaoCfop, BrinmoraObservacoesDosGrupos) {
    const std::string a(70, 'A'), b(70, 'B'), c10(10, 'C'), c70(70, 'C');
    // The second group's text: "SEGUNDO " and the first one's.
    const std::string segundo1 = "SEGUNDO " + std::string(62, 'A'), segundo3 = std::string(8, 'B') + c10;
    const struct {
        const char* caso;
        std::string texto;
        bool baseIgual, segundoGrupo;
        int notas;
        bool recusa;
        std::vector<MarcaDevolucao> marcas;
    } casos[] = {
        {"the base equal to the products: no lines", a + b + c10, true, false, 1, false, {{1, 62, 2, ""}}},
        {"150 characters: 70, 70 and 10", a + b + c10, false, false, 1, false,
         {{1, 62, 2, a.c_str()}, {1, 63, 2, b.c_str()}, {1, 64, 2, c10.c_str()}, {1, 65, 2, ""}}},
        {"250 characters: 70, 70 and 70, the rest not printed", a + b + c70 + std::string(40, 'D'), false, false, 1, false,
         {{1, 62, 2, a.c_str()}, {1, 63, 2, b.c_str()}, {1, 64, 2, c70.c_str()}, {1, 65, 2, ""}}},
        {"three notes referred to: from line 64", a + b + c10, false, false, 3, false, {{1, 64, 2, a.c_str()}, {1, 66, 2, c10.c_str()}}},
        {"two groups of three lines after one note: up to line 67", a + b + c10, false, true, 1, false,
         {{1, 62, 2, a.c_str()}, {1, 64, 2, c10.c_str()}, {1, 65, 2, segundo1.c_str()}, {1, 67, 2, segundo3.c_str()}}},
        {"two groups of three lines after three notes would reach the stub: refused", a + b + c10, false, true, 3, true, {}},
    };
    int id = 3480;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        observacaoGrupo(c.texto);
        // Product 303 in a second tax group, with an observation of its own or none.
        executaSql(std::string("UPDATE velmo_ven.item_grupo_icms SET observacao = ") +
                   (c.segundoGrupo ? "'SEGUNDO " + c.texto + "'" : std::string("NULL")) + " WHERE codigo_grupo_icms = 4881;"
                   "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4881 WHERE sequencial_produto = 4883");
        Retorno r;
        r.id = id;
        r.baseIgual = c.baseIgual;
        r.notas = c.notas;
        cria(r);
        const qsizetype antes = imp.DumpTrabalhos().size();
        if (c.recusa) {
            EXPECT_THROW(imprime(kBrinmora, {id}, true, true), rtl::EAbort);
            EXPECT_TRUE(script.Done());
            EXPECT_FALSE(imp.DumpTrabalhos().mid(antes).contains(QStringLiteral("005480")));
            EXPECT_EQ(situacao(id), "-/-");
        } else {
            imprime(kBrinmora, {id});
            EXPECT_TRUE(script.Done());
            ASSERT_EQ(imp.Paginas().size(), 1u);
            confereMarcas(imp, c.marcas);
            for (int l : linhasNaColuna(1, 2)) EXPECT_NE(l, 68) << "the line above the stub stays free here";
            EXPECT_EQ(situacao(id), "I/" + std::to_string(id + 2000));
        }
        ++id;
    }
}

// Caltrevo's pages by a table of row counts: fifteen rows a page, the page number only on a return
// of several pages, the brought-forward line opening the next page.
TEST_F(DevolucaoCfop, CaltrevoPaginasPorNumeroDeLinhas) {
    const std::string deTransporte = "DE TRANSPORTE" + std::string(43, '.');
    const struct {
        const char* caso;
        int linhas;
        std::size_t paginas;
        std::vector<MarcaDevolucao> marcas;
    } casos[] = {
        {"15 rows: one page, no page number", 15, 1, {{1, 46, 1, "315"}, {1, 47, 8, ""}, {1, 89, 153, ""}, {1, 90, 151, "005480"}}},
        {"16 rows: 01 / 02 with the masks, then the brought-forward line and 02 / 02", 16, 2,
         {{1, 47, 66, "1.691,55"}, {1, 60, 3, "**********"}, {1, 72, 150, "**********"}, {1, 89, 153, "01 / 02"},
          {2, 32, 8, deTransporte.c_str()}, {2, 33, 1, "316"}, {2, 60, 3, "1.000,00"}, {2, 89, 153, "02 / 02"}}},
        {"30 rows: exactly two pages", 30, 2, {{2, 47, 1, "330"}, {2, 48, 8, ""}, {2, 89, 153, "02 / 02"}}},
    };
    int id = 3480;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Retorno r;
        r.id = id;
        r.linhas = c.linhas;
        imprimeCaso(kCaltrevo, r, c.paginas, c.marcas);
        ++id;
    }
}

// Seven notes referred to list six; a preview closed unprinted marks nothing.
TEST_F(DevolucaoCfop, CaltrevoReferenciasEPrevia) {
    Retorno r;
    r.notas = 7;
    cria(r);
    imprime(kCaltrevo, {3480}, false);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(imp.Enviado());
    EXPECT_EQ(situacao(3480), "-/-");
    EXPECT_EQ(sequencia(), "-");

    imprime(kCaltrevo, {3480});
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(imp.Enviado());
    confereMarcas(imp, {{1, 50, 2, "ENTRADA DEVOLUCAO REFERENTE A:"}, {1, 56, 2, "NOTA FISCAL Nro. 7006 EMITIDA EM: 15/12/2026"},
                        {1, 57, 2, ""}});
    EXPECT_EQ(situacao(3480), "I/5480");
}

// Which returns are closed, on both forms: one printed or cancelled, or whose entry note is
// cancelled, prints in full and writes nothing; a print dialog cancelled prints nothing either.
TEST_F(DevolucaoCfop, ReimpressoesNaoEscrevem) {
    const struct {
        const char* caso;
        const char* situacao;
        const char* situacaoNota;
        std::string depois;
    } casos[] = {
        {"the return printed", "I", "D", "I/-"},
        {"the return cancelled", "C", "D", "C/-"},
        {"the entry note cancelled", nullptr, "C", "-/-"},
    };
    int id = 3480;
    for (const char* exportacao : {kBrinmora, kCaltrevo})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(exportacao) + ": " + c.caso);
            Retorno r;
            r.id = id;
            r.situacao = c.situacao;
            r.situacaoNota = c.situacaoNota;
            cria(r);
            imprime(exportacao, {id});
            EXPECT_TRUE(script.Done());
            ASSERT_EQ(imp.Paginas().size(), 1u);
            EXPECT_TRUE(imp.Enviado());
            EXPECT_EQ(naFolha(&imp, 1, exportacao == kBrinmora ? 6 : 4, exportacao == kBrinmora ? 70 : 155).toStdString(),
                      "00" + std::to_string(id + 2000));
            EXPECT_EQ(situacao(id), c.depois);
            ++id;
        }
    EXPECT_EQ(sequencia(), "-");

    // The print dialog cancelled: no job, nothing written.
    Retorno r;
    r.id = id;
    cria(r);
    const qsizetype antes = imp.DumpTrabalhos().size();
    imprime(kBrinmora, {id}, false);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(imp.DumpTrabalhos().size(), antes);
    EXPECT_EQ(situacao(id), "-/-");
}

// The carrier's document on Caltrevo's form: "." as stored, any other through the CNPJ grouping of
// its digits, none (a return without carrier) empty instead of a failure.
TEST_F(DevolucaoCfop, CaltrevoDocumentoDaTransportadora) {
    const struct {
        const char* guardado;  // NULL: no carrier
        const char* impresso;
    } casos[] = {{".", "."}, {"44555666000172", "44.555.666/0001-72"}, {"4.555.666/0001-72", "04.555.666/0001-72"}, {nullptr, ""}};
    int id = 3480;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado ? c.guardado : "no carrier");
        if (c.guardado)
            executaSql(std::string("UPDATE velmo_ven.transportadora SET cgc = '") + c.guardado + "' WHERE sequencial_transportadora = 4601");
        Retorno r;
        r.id = id;
        r.transportadora = c.guardado != nullptr;
        imprimeCaso(kCaltrevo, r, 1, {{1, 67, 135, c.impresso}, {1, 67, 2, c.guardado ? "TRANSPORTES RODOSUL LTDA" : "O PROPRIO"}});
        EXPECT_EQ(situacao(id), "I/" + std::to_string(id + 2000));
        ++id;
    }
}
