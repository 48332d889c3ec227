// Dastrova's forms: twenty row units a sheet with the carried total, the number drawn and the
// note marked with its print, the customer's data from the rural property, both members' rows.
#include <gtest/gtest.h>

#include <QSettings>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace dastrovateste {

class Dastrova : public NotaSaidaTeste {
protected:
    void roda(std::initializer_list<int> notas, bool novo = false) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        novo ? printing::ImpressaoNotaSaidaDastrovaNovo(&variavel) : printing::ImpressaoNotaSaidaDastrova(&variavel);
        EXPECT_TRUE(script.Done());
    }
    QString em(std::size_t folha, int linha, int coluna) const { return naFolha(tela->RDprint1, folha, linha, coluna); }
    std::size_t folhas() const { return tela->RDprint1->Paginas().size(); }
};

struct Marca {
    std::size_t folha;
    int linha, coluna;
    const char* texto;  // "*": anything but empty
};

}  // namespace dastrovateste

using dastrovateste::Dastrova;
using dastrovateste::Marca;

// Twenty units a sheet, nineteen once a brought-forward line printed; the carry line below the
// last row with the items' sum, the value boxes struck out; a discount row counts two units and
// adds nothing, a tax group's row counts two and takes two lines. Rows that fill a sheet by their
// units go on to a further one even where the row count made one sheet.
TEST_F(Dastrova, FolhasDoCorpo) {
    const char* a6 = "******";
    const struct {
        const char* caso;
        int itens, grupos;
        const char* descontos;  // the note's discount rows
        std::size_t folhas;
        std::vector<Marca> marcas;
    } casos[] = {
        {"20 linhas numa folha", 20, 0, "", 1,
         {{1, 19, 24, "    101"}, {1, 38, 24, "    120"}, {1, 39, 32, ""}, {1, 41, 24, "       1.234,50"},
          {1, 41, 105, "             1.234,50"}, {1, 64, 124, "1"}}},
        {"21 linhas: a soma das 20 transportada", 21, 0, "", 2,
         {{1, 38, 24, "    120"}, {1, 39, 32, "A TRANSPORTAR....    41.674,50"}, {1, 41, 24, a6}, {1, 41, 115, a6},
          {1, 46, 24, "****************"}, {1, 50, 64, "DIVERSAS"}, {1, 50, 83, "74602"}, {1, 64, 124, "2"},
          {1, 3, 130, "2"}, {2, 3, 130, "2"}, {2, 16, 45, ""}, {2, 11, 24, "4601- ACOUGUE BOM PRECO LTDA"},
          {2, 19, 32, "DE TRANSPORTE .....  41.674,50"}, {2, 20, 24, "    101"}, {2, 21, 24, ""},
          {2, 41, 24, "       1.234,50"}}},
        {"40 linhas em tres folhas", 40, 0, "", 3,
         {{2, 19, 32, "DE TRANSPORTE .....  41.674,50"}, {2, 20, 24, "    101"}, {2, 38, 24, "    119"},
          {2, 39, 32, "A TRANSPORTAR....    154.791,00"}, {2, 41, 24, a6}, {3, 19, 32, "DE TRANSPORTE .....  154.791,00"},
          {3, 20, 24, "    120"}, {3, 21, 24, ""}, {3, 41, 105, "             1.234,50"}}},
        {"desconto e grupo contam duas unidades", 19, 1, "PR", 2,
         {{1, 19, 20, "(4601)"}, {1, 19, 24, "    121"}, {1, 38, 33, "DESCONTO PROMOCIONAL"}, {1, 38, 101, "      25,50"},
          {1, 39, 32, "A TRANSPORTAR....    37.705,50"}, {2, 19, 32, "DE TRANSPORTE .....  37.705,50"},
          {2, 20, 24, "(4601) PRIMEIRA OBSERVACAO DO GRUPO DE ICMS QUE OCUPA MAIS DE UMA LINHA DA AREA DE DADOS ADICIONAIS DA NOTA"},
          {2, 21, 24, ""}, {2, 41, 24, "       1.234,50"}}},
        // 20 rows (one sheet by the count) of 26 units: the rows past the full sheet go on to a
        // second, never into the lower blocks.
        {"unidades alem da estimativa", 14, 2, "PR,ES,CO,TR", 2,
         {{1, 32, 24, "    114"}, {1, 33, 33, "DESCONTO CONCEDIDO"}, {1, 35, 33, "DESCONTO PROMOCIONAL"},
          {1, 36, 32, "A TRANSPORTAR....    20.837,25"}, {1, 37, 24, ""}, {1, 39, 24, ""},
          {2, 19, 32, "DE TRANSPORTE .....  20.837,25"}, {2, 20, 33, "DESCONTO PROMOCIONAL **"}, {2, 21, 24, "(4601)*"},
          {2, 23, 24, "(4602)*"}}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.itens = c.itens;
        n.gruposObservacao = c.grupos;
        criaNota(n);
        int d = 0;
        for (const QString& tipo : QString::fromLatin1(c.descontos).split(QLatin1Char(','), Qt::SkipEmptyParts))
            executaSql(QStringLiteral("INSERT INTO velmo_mat.desconto_nota_saida VALUES (%1, %2, '%3', 2, 25.5)")
                           .arg(n.seq * 10 + ++d)
                           .arg(n.seq)
                           .arg(tipo)
                           .toStdString());
        roda({n.seq});
        EXPECT_EQ(folhas(), c.folhas);
        for (const Marca& m : c.marcas) {
            QString s = em(m.folha, m.linha, m.coluna);
            std::string esperado = m.texto;
            if (esperado.size() > 1 && esperado.back() == '*') {
                esperado.pop_back();
                s = s.left(int(esperado.size()));
            }
            // The sheet's texts are compared without the blanks of their alignment.
            if (esperado == "*")
                EXPECT_FALSE(s.isEmpty()) << m.folha << "/" << m.linha << "/" << m.coluna;
            else
                EXPECT_EQ(s.toStdString(), QString::fromStdString(esperado).trimmed().toStdString())
                    << m.folha << "/" << m.linha << "/" << m.coluna;
        }
    }
}

// The number is drawn and the note marked in the note's transaction; a note already printed
// keeps its number and the number table; the second million skips its round number; with the
// form control on, each note prints the next form number and is marked.
TEST_F(Dastrova, NumeracaoEMarcacao) {
    const struct {
        const char* caso;
        const char* situacao;
        const char* sequencia;  // the company's last number
        const char* impresso;   // at (3,130)
        const char* nota;       // state, series and number after the run
        const char* depois;     // the number table after the run
    } casos[] = {
        {"nota gerada", "G", "41", "42", "I142", "42"},
        {"nota ja impressa", "I", "41", "5000", "IX5000", "41"},
        {"segundo milhao", "G", "1999999", "000001", "I12000001", "2000001"},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = seq++;
        n.numero = std::string(c.situacao) == "I" ? 5000 : n.seq;
        n.situacao = c.situacao;
        n.titulos = 1;
        criaNota(n);
        executaSql("UPDATE velmo_mat.nota_saida SET serie = 'X' WHERE sequencial_nota_saida = " + std::to_string(n.seq) +
                   ";INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, " +
                   c.sequencia + ") ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = EXCLUDED.sequencia_nota");
        roda({n.seq});
        EXPECT_EQ(em(1, 3, 130).toStdString(), c.impresso);
        EXPECT_EQ(em(1, 64, 124).toStdString(), c.impresso);
        EXPECT_EQ(valor("SELECT situacao || serie || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " +
                        std::to_string(n.seq)),
                  c.nota);
        EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia"), c.depois);
    }

    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 7001;
    for (int s : {4611, 4612}) {
        Nota n;
        n.seq = n.numero = s;
        criaNota(n);
    }
    roda({4611, 4612});
    ASSERT_EQ(folhas(), 2u);
    EXPECT_EQ(em(1, 3, 130), QStringLiteral("7001"));
    EXPECT_EQ(em(2, 3, 130), QStringLiteral("7002"));
    EXPECT_EQ(valor("SELECT string_agg(situacao || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"
                    " WHERE sequencial_nota_saida > 4610"),
              "I7001,I7002");
    EXPECT_EQ(tela->numero_nota_inicial, 7003);
}

// The customer's data from the note's rural property where it has them, else the customer's;
// the identity by the customer's person type, and on the later form a CNPJ for a property that
// has one.
TEST_F(Dastrova, PropriedadeRuralEIdentidade) {
    executaSql("INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cep, cidade, uf,"
               " inscricao_estadual, telefone, cgc) VALUES"
               " (4601, 'SITIO BOA VISTA', 'ESTRADA RURAL KM 12', 'ZONA RURAL', '87400-000', 'CRUZEIRO DO OESTE', 'SC',"
               "  '9012345678', '44 3676-1000', '33444555000166'),"
               " (4602, 'CHACARA', 'LINHA SECA LOTE 4', NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    const struct {
        const char* caso;
        int cliente, propriedade;
        bool novo;
        const char *endereco, *bairro, *cidade, *uf, *inscricao, *identidade;
    } casos[] = {
        {"sem propriedade", 4601, 0, false, "AV BRASIL 100", "CENTRO", "UMUARAMA", "PR", "90123456-70", "11.222.333/0001-81"},
        {"propriedade completa", 4602, 4601, false, "ESTRADA RURAL KM 12", "ZONA RURAL", "CRUZEIRO DO OESTE", "SC",
         "9012345678", "334.445.550-00"},
        {"propriedade completa, forma nova", 4602, 4601, true, "ESTRADA RURAL KM 12", "ZONA RURAL", "CRUZEIRO DO OESTE", "SC",
         "9012345678", "33.444.555/0001-66"},
        {"propriedade so com endereco, forma nova", 4602, 4602, true, "LINHA SECA LOTE 4", "VILA NOVA", "UMUARAMA", "PR", "",
         "123.456.789-01"},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.cliente = c.cliente;
        n.situacao = "I";
        n.itens = 21;
        criaNota(n);
        if (c.propriedade)
            executaSql("UPDATE velmo_mat.nota_saida SET id_propriedade_rural = " + std::to_string(c.propriedade) +
                       " WHERE sequencial_nota_saida = " + std::to_string(n.seq));
        roda({n.seq}, c.novo);
        ASSERT_EQ(folhas(), 2u);
        for (std::size_t f : {1u, 2u}) {
            EXPECT_EQ(em(f, 13, 24).toStdString(), c.endereco);
            EXPECT_EQ(em(f, 13, 81).toStdString(), c.bairro);
            EXPECT_EQ(em(f, 15, 24).toStdString(), c.cidade);
            EXPECT_EQ(em(f, 15, 92).toStdString(), c.uf);
            EXPECT_EQ(em(f, 15, 102).toStdString(), c.inscricao);
            EXPECT_EQ(em(f, 11, 101).toStdString(), c.identidade);
        }
    }
}

// Each member's item columns, the rates as percentages (an empty rate as its own mask), and the
// blocks around the body: the first title, the order's observation below the last row, the
// note's observations, own load, the customer's order reference, the freight's ICMS and the
// plant's checkpoint code.
TEST_F(Dastrova, LinhasEBlocos) {
    QSettings().setValue(QStringLiteral("ImpressaoNotaSaida/Dastrova/PostoFiscal"), QStringLiteral("0417"));
    for (int s : {4601, 4602}) {
        Nota n;
        n.seq = n.numero = s;
        n.situacao = "I";
        n.titulos = 2;
        n.observacoes = "ENTREGA PELA MANHA";
        criaNota(n);
    }
    executaSql("UPDATE velmo_ven.item_saida_produto SET aliquota_icms = NULL, aliquota_ipi = 10, valor_ipi = 19.85"
               " WHERE id_item_saida_produto IN (460102, 460202);"
               "UPDATE velmo_ven.pedido SET observacao_nota = 'PAGAR' || chr(13) || chr(10) || 'NO BANCO', pedido_cliente = 'PC-88';"
               "UPDATE velmo_ven.romaneio SET tipo_transporte = 'PR' WHERE sequencial_romaneio = 4601;"
               "UPDATE velmo_mat.nota_saida SET valor_icms_frete = 14.4 WHERE sequencial_nota_saida = 4602;"
               "UPDATE velmo_ven.pedido SET pedido_cliente = 'S/N' WHERE sequencial_pedido = 4602;"
               "UPDATE velmo_fin.titulo_receber SET data_vencimento = DATE '2027-04-01' WHERE numero_titulo LIKE '%-1'");
    roda({4601});
    const char* dastrova[][3] = {
        {"19", "89", "000"}, {"19", "93", "KG"}, {"19", "95", "    10,500"}, {"19", "107", "     18,90"},
        {"19", "122", "     198,45"}, {"19", "133", "  12%"}, {"20", "133", "    %"}, {"19", "60", "  2"}, {"21", "60", "  1"},
        {"19", "65", "PC"}, {"19", "33", "CORTE BOVINO RESFRIADO NU"},
        {"16", "45", "Titulo : 4601-2  VENC : 02/03/2027 Valor : 426,92"},
        {"22", "24", "PAGAR NO BANCO"}, {"39", "45", "ENTREGA PELA MANHA"}, {"44", "65", "CARGA PROPRIA"}, {"46", "91", ""},
        {"51", "55", "Ref. Pedido No PC-88"}, {"53", "78", "CODIGO DO POSTO FISCAL: 0417"}, {"58", "24", ""},
        {"59", "78", "4601-REP"}, {"50", "102", "  520,500"},
    };
    for (const auto& m : dastrova) EXPECT_EQ(em(1, std::atoi(m[0]), std::atoi(m[1])), QString::fromUtf8(m[2]).trimmed()) << m[0] << "/" << m[1];

    tela.reset();
    tela = std::make_unique<invoicing::TF_Nota_Faturada>();
    tela->sql_impressao = tela->Q_Imprime_Nota->SqlText();
    tela->RDprint1->MostrarProgresso = false;
    roda({4602}, true);
    const char* novo[][3] = {
        {"19", "80", "000"}, {"19", "88", "KG"}, {"19", "89", "    10,500"}, {"19", "96", "     18,90"},
        {"19", "111", "     198,45"}, {"19", "123", "12%"}, {"20", "123", "  %"}, {"19", "127", "  %"}, {"20", "127", "10%"},
        {"20", "129", "    19,85"}, {"46", "91", "1"}, {"44", "65", ""}, {"51", "55", ""},
        {"53", "78", "CODIGO DO POSTO FISCAL: "}, {"58", "24", "ICMS do Frete R$ 14,40 , a ser recolhido em conta"},
        {"59", "24", " grafica."},
    };
    for (const auto& m : novo) EXPECT_EQ(em(1, std::atoi(m[0]), std::atoi(m[1])), QString::fromUtf8(m[2]).trimmed()) << m[0] << "/" << m[1];
    EXPECT_EQ(tela->RDprint1->TamanhoQteColunas, 137);
    EXPECT_TRUE(tela->RDprint1->UsaGerenciadorImpr);
}

// A note of three sheets on each member.
TEST_F(Dastrova, Gabarito) {
    for (bool novo : {false, true}) {
        SCOPED_TRACE(novo ? "nova" : "primeira");
        tela.reset();
        tela = std::make_unique<invoicing::TF_Nota_Faturada>();
        tela->sql_impressao = tela->Q_Imprime_Nota->SqlText();
        tela->RDprint1->MostrarProgresso = false;
        Nota n;
        n.seq = novo ? 4602 : 4601;
        n.numero = n.seq;
        n.situacao = "I";
        n.itens = 38;
        n.frete = 45.8;
        n.gruposObservacao = 1;
        n.titulos = 2;
        criaNota(n);
        executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (" + std::to_string(n.seq) + ", " +
                   std::to_string(n.seq) + ", 'PR', 2, 25.5)");
        roda({n.seq}, novo);
        EXPECT_EQ(folhas(), 3u);
        confereGabarito(novo ? QStringLiteral("dastrova_novo.dump") : QStringLiteral("dastrova.dump"),
                        tela->RDprint1->DumpTrabalhos());
    }
}

// A note whose marking fails leaves nothing of it: not its number, its state or the number
// table; the notes before it stay printed and marked, and the job is closed.
TEST_F(Dastrova, UmaFalhaDesfazANota) {
    for (int s : {4601, 4602, 4603}) {
        Nota n;
        n.seq = s;
        n.numero = s == 4603 ? 43 : s;
        n.situacao = s == 4603 ? "I" : "G";
        criaNota(n);
    }
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 41)");
    EXPECT_ANY_THROW(roda({4601, 4602}));
    EXPECT_FALSE(tela->RDprint1->Aberto());
    EXPECT_EQ(valor("SELECT string_agg(situacao || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"),
              "I42,G4602,I43");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia"), "42");
}
