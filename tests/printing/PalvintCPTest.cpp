// PalvintCP's form: rows from line 25, thirteen on the first sheet and twelve below the
// brought-forward line; the set-up dialog after each job opens; the plant's new registration and
// address for "NS" notes of category 99 instead of the guideline rows; a customer abroad's order
// note in seven pieces under the quotation.
#include <gtest/gtest.h>

#include <QSettings>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace palvintcpteste {

// One expected text at a position of a printed sheet, with sheets counted from 1. An empty texto
// is a check too: nothing may be printed at that position.
struct Marca {
    std::size_t folha;
    int linha, coluna;
    const char* texto;  // "*": anything but empty
};

class PalvintCP : public NotaSaidaTeste {
protected:
    using Marca = palvintcpteste::Marca;
    // The base set-up runs first because the update needs the company's parameter row to exist.
    // The two billing types get different ports so that a test can tell from the port which of
    // them was used.
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("UPDATE velmo_ven.parametros SET serie = '2' WHERE codigo_empresa = 1;"
                   "INSERT INTO velmo_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT2'), (4, 'LPT3')");
    }
    // Prints the given notes as one request: their keys go into the shared IN list, cleared first
    // so that keys of an earlier run are not printed again.
    void roda(std::initializer_list<int> notas) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) {
            velmo::InsereClausulaIn(0, (long long)n);
            // One confirmation is queued per note, as each note opens a job with its own set-up
            // dialog. The check of script.Done() at the end fails if fewer dialogs appeared than
            // were queued.
            confirmaSetup(script);
        }
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        printing::ImpressaoNotaSaidaPalvintCP(&variavel);
        EXPECT_TRUE(script.Done());
    }
    QString em(std::size_t folha, int linha, int coluna) const { return naFolha(tela->RDprint, folha, linha, coluna); }
    std::size_t folhas() const { return tela->RDprint->Paginas().size(); }
    // Uses expectations that do not stop the test, so one run reports all the wrong positions,
    // each labelled sheet/line/column.
    void confere(const std::vector<Marca>& marcas) {
        for (const Marca& m : marcas) {
            const QString t = em(m.folha, m.linha, m.coluna);
            if (std::string(m.texto) == "*")
                EXPECT_FALSE(t.isEmpty()) << m.folha << "/" << m.linha << "/" << m.coluna;
            else
                EXPECT_EQ(t.toStdString(), m.texto) << m.folha << "/" << m.linha << "/" << m.coluna;
        }
    }
};

}  // namespace palvintcpteste

using palvintcpteste::PalvintCP;

TEST_F(PalvintCP, FolhasDoCorpo) {
    const struct {
        const char* caso;
        int itens;
        std::size_t folhas;
        std::vector<palvintcpteste::Marca> marcas;
    } casos[] = {
        {"13 linhas", 13, 1,
         {{1, 25, 2, "101"}, {1, 37, 2, "*"}, {1, 38, 2, "NCM:"}, {1, 38, 28, ""}, {1, 52, 2, ""}, {1, 25, 145, "37,80"},
          {1, 63, 115, "Total: 1.280,75"}, {1, 22, 10, "ESTA NF ACOMPANHA SELO FISCAL N. 00012345"}, {1, 8, 102, "XX"}}},
        {"14 linhas", 14, 2,
         {{1, 38, 28, "A TRANSPORTAR....    491,40"}, {1, 52, 2, "Folha 01 / 02 - Continua..."},
          {1, 63, 115, "Valor Total: 1.280,75"}, {1, 63, 63, "Cliente: 4601 - ACOUGUE BOM PRECO"}, {1, 42, 12, "******"},
          {1, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
          {2, 25, 10, "DE TRANSPORTE .....  491,40"}, {2, 26, 2, "*"}, {2, 22, 10, ""}, {2, 52, 2, "Folha 02 / 02"},
          {2, 39, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {2, 63, 115, "Total: 1.280,75"}}},
        {"25 linhas", 25, 2, {{2, 37, 2, "*"}, {2, 38, 2, "NCM:"}}},
        {"26 linhas", 26, 3, {{2, 52, 2, "Folha 02 / 03 - Continua..."}, {3, 52, 2, "Folha 03 / 03"}}},
        {"sem linhas", 0, 1, {{1, 25, 2, "NCM:"}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        // A new key for each case, because the notes of the earlier cases stay in the database
        // while the test runs.
        n.seq = n.numero = seq++;
        n.itens = c.itens;
        criaNota(n);
        roda({n.seq});
        EXPECT_EQ(folhas(), c.folhas);
        confere(c.marcas);
        // Checked for every case, so a text cut at the sheet's width fails the test even where no
        // mark looks at it.
        for (const auto& p : tela->RDprint->Paginas())
            for (const auto& o : p.ocorrencias) EXPECT_NE(o.tipo, platform::print::Ocorrencia::CortadoLargura) << o.texto.toStdString();
    }
}

// A discount prints its amount at 120, a product at 145; an "NS" note of category 99 prints the
// plant's lines from the settings (the layout's defaults where none is set; the printer drops the
// accents) and no guideline rows.
TEST_F(PalvintCP, DescontoEPlanta) {
    // The guideline rows need a price table named in the configuration and a price for the
    // products; products 4601 to 4620 get 25. Category 99 is created here for the second half of
    // the test.
    executaSql("INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (4601, 'PAUTA');"
               "UPDATE velmo.config_velmo SET tabela_pauta = 4601;"
               "INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)"
               " SELECT 4601, 4600 + g, 25 FROM generate_series(1, 20) g;"
               "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (99, 'NS', '1', 'NS')");
    Nota n;
    n.itens = 3;
    criaNota(n);
    executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (4601, 4601, 'PR', 2, 25.5)");
    roda({n.seq});
    confere({{1, 28, 120, "25,50"}, {1, 25, 145, "37,80"}, {1, 55, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS"}});

    QSettings().setValue(QStringLiteral("ImpressaoNotaSaida/PalvintCP/Planta2"), QStringLiteral("AVENIDA DAS INDUSTRIAS, 100"));
    // The same note is printed again: the first run left it marked as printed, so its situation
    // goes back to "G" along with the new kind and category.
    executaSql("UPDATE velmo_mat.nota_saida SET especie = 'NS', sequencial_categoria_pedido = 99, situacao = 'G'");
    roda({n.seq});
    confere({{1, 54, 2, "5101"}, {1, 55, 2, "NOVA INSCRICAO ESTADUAL: 123.456.789.112"},
             {1, 56, 2, "NOVO ENDERECO: AVENIDA DAS INDUSTRIAS, 100"},
             {1, 57, 2, "DISTRITO INDUSTRIAL - TOLEDO - PR - 85900-000"}});
    EXPECT_EQ(tela->RDprint->PortaComunicacao, QStringLiteral("LPT3"));
    // The first run did print this heading on the same printer, so the check also relies on Dump
    // covering the latest job alone.
    EXPECT_FALSE(tela->RDprint->Dump().contains(QStringLiteral("Pauta Fiscal")));
}

// A customer abroad: its order note of 500 characters on lines 53 to 59, the last 62 characters on
// line 59; the quotation prints over line 55, as the form has it.
TEST_F(PalvintCP, ExteriorNotaDoPedido) {
    Nota n;
    n.cliente = 4603;
    n.itens = 4;
    criaNota(n);
    // The quotation is reached through a chain of rows: the order's container gives the rate of
    // 5.25 and leads by its invoice to the sales order, whose currency names the index "DOLAR".
    // Together they print as "COTACAO DOLAR R$5,250".
    executaSql("INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (4601, 'DOLAR');"
               "INSERT INTO velmo_ven.ordem_venda (id_ordem_venda, descricao, codigo_moeda) VALUES (4601, 'OV', 4601);"
               "INSERT INTO velmo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (4601, 'INV-1', 4601);"
               "INSERT INTO velmo_ven.container (id_container, sequencial_pedido, id_invoice, valor_taxa_cambio) VALUES (4601, 4601, 4601, 5.25);"
               "INSERT INTO velmo_ven.container_produto (id_container_produto, id_container) VALUES (4601, 4601)");
    executaSql("UPDATE velmo_ven.pedido SET id_contrato = 77, observacao_nota = repeat('A', 438) || repeat('Z', 62) WHERE sequencial_pedido = 4601");
    roda({n.seq});
    confere({{1, 52, 60, "77"}, {1, 53, 2, std::string(73, 'A').c_str()}, {1, 59, 2, std::string(62, 'Z').c_str()},
             {1, 55, 2, (std::string(73, 'A') + "|COTACAO DOLAR R$5,250").c_str()}, {1, 17, 104, "00.000.000/0000-00"}});
    EXPECT_TRUE(tela->RDprint->Dump().contains(QStringLiteral("! sobreposto L055")));
}

TEST_F(PalvintCP, Gabarito) {
    Nota n;
    // Fourteen rows are the fewest that need a second sheet, so the golden dump covers the carried
    // and brought-forward lines as well as the note's own text, split by a carriage return.
    n.itens = 14;
    n.gruposObservacao = 1;
    n.corpo = "CARGA PALETIZADA\rMANTER REFRIGERADO";
    criaNota(n);
    roda({n.seq});
    confereGabarito(QStringLiteral("palvintcp.dump"), tela->RDprint->DumpTrabalhos());
}

// Every text the form builds carries its own program tag, the shared ones included: the series,
// the port, the NCM list, the guideline rows and the mark.
TEST_F(PalvintCP, OsTextosDoFormularioLevamSuaEtiqueta) {
    Nota n;
    n.itens = 3;
    criaNota(n);
    // Keeping the sent statements has to be switched on before the run, and the log's size is
    // taken after the note is created, so that the checks cover what the printing sends and not
    // the set-up.
    db->log().keepSent = true;
    const std::size_t antes = db->log().sent().size();
    roda({n.seq});
    // Fragments that recognise the statements under test, whatever the rest of their text.
    const char* const marcas[] = {"serie FROM velmo_ven.parametros", "porta_impressora", "codigo_ncm", "item_tabela_preco",
                                  "marca_nota_impressa_com_serie"};
    QStringList proprios;
    for (std::size_t i = antes; i < db->log().sent().size(); ++i) {
        const QString sql = QString::fromUtf8(db->log().sent()[i].sql);
        EXPECT_FALSE(sql.contains(QLatin1String("PRG#6197")) || sql.contains(QLatin1String("PRG#7780"))) << sql.toStdString();
        for (const char* marca : marcas)
            if (sql.contains(QLatin1String(marca))) {
                proprios << QString::fromLatin1(marca);
                EXPECT_TRUE(sql.contains(QLatin1String("/*PRG#6721*/"))) << sql.toStdString();
            }
    }
    // Without this check the loop above would pass when a statement was not sent at all; each
    // fragment must have been seen at least once.
    for (const char* marca : marcas) EXPECT_TRUE(proprios.contains(QString::fromLatin1(marca))) << marca;
    EXPECT_EQ(valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "I");
}
