// The Sorvents Tulvesa stand-alone form run through the export table on a printer writing to a
// file: its golden page, the amount in words, the instalments, the sheets of a long note, the
// producer line and the additional observations, and a printed note left alone.
#include <gtest/gtest.h>

#include <QObject>

#include "NotaSaidaTeste.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "library/U_Impressao_Tabela.h"
#include "platform/print/DotMatrixPrinter.h"

using namespace notateste;

namespace {

#define PG_LINHA(nome, forma, tipo, rotina) PG_LINHA_##tipo(nome, rotina)
#define PG_LINHA_NotaAvulsa(nome, rotina)                                                                       \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::B,                                                   \
                           reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaB(&rotina, a, b); }), \
                           velmo::TipoDocumento::NotaAvulsa},
#define PG_LINHA_NotaSaida(nome, rotina)
#define PG_LINHA_NotaDevolucao(nome, rotina)
#define PG_LINHA_NotaSaidaAvulsaServico(nome, rotina)
#define PG_LINHA_Duplicata(nome, rotina)
#define PG_LINHA_Boleto(nome, rotina)
#define PG_LINHA_CertificadoSanitario(nome, rotina)
#define PG_LINHA_GuiaTransito(nome, rotina)
#define PG_LINHA_FreteCTRC(nome, rotina)
#define PG_SEM_ROTINA(nome, forma, tipo)
const velmo::RotinaImpressao kPgRotinas[] = {VELMO_TABELA_IMPRESSAO(PG_LINHA, PG_SEM_ROTINA)};

const char kSorvents[] = "ex_ImpressaoNotaAvulsaSorventsTulvesa";

// A hand-made note of company 1 (keys 3860 to 3889): `itens` lines of one description line each.
struct Manual {
    int seq = 3860;
    int numero = 7962;
    const char* origem = "M";
    const char* situacao = "G";
    int itens = 3;
    int titulos = 2;
    const char* tipoFrete = "C";
    double frete = 45.8;
    const char* valorTotal = "1280.75";
    std::string corpo;
    std::string adicionais = "ENTREGAR NA DOCA 3";
};

class NotaAvulsaPaginada : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        velmo::RegistraRotinasImpressao(kPgRotinas, std::size(kPgRotinas));
        executaSql("UPDATE velmo_fis.empresa SET sif = '4411' WHERE codigo_empresa = 1;"
                   "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 1234)"
                   " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 1234;");
        imp.MostrarProgresso = false;
    }
    void cria(const Manual& m) {
        const QString s = QString::number(m.seq);
        QString sql =
            QStringLiteral(
                "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
                " sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao, situacao, origem,"
                " tipo_frete, valor_frete, total_produtos, valor_total, despesas_acessorias, quantidade_volumes, especie_volumes,"
                " peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais, placa_veiculo, valor_ipi) VALUES"
                " (%1, %2, 1, 4601, 4601, 209, 'NF', '1', TIMESTAMP '2026-12-15 08:30', TIMESTAMP '2026-12-15 08:00', '%3', '%4',"
                " '%5', %6, 1234.5, %7, 12.25, 15, 'CAIXA', 520.5, 498.25, NULLIF($c$%8$c$, ''), NULLIF($a$%9$a$, ''), 'ABC1D23', 3.5);"
                "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                " descricao, unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, aliquota_ipi, valor_ipi,"
                " codigo_situacao_tributaria, codigo_natureza_operacao)"
                " SELECT %1 * 1000 + g, %1, 100 + (g - 1) % 20 + 1, 'CORTE BOVINO ' || g, 'KG', 2, 10.5, 18.9, 10 * g, 12, 5, 0.5,"
                " '000', 5101 FROM generate_series(1, %10) g;")
                .arg(s, QString::number(m.numero + m.seq - 3860), QString::fromLatin1(m.situacao), QString::fromLatin1(m.origem),
                     QString::fromLatin1(m.tipoFrete), QString::number(m.frete, 'f', 2), QString::fromLatin1(m.valorTotal),
                     QString::fromStdString(m.corpo), QString::fromStdString(m.adicionais))
                .arg(m.itens);
        for (int t = 1; t <= m.titulos; ++t)
            sql += QStringLiteral(
                       "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento,"
                       " codigo_empresa_local, data_vencimento, valor) VALUES (%1 * 100 + %2, '123-%2', 0, 1,"
                       " DATE '2027-01-01' + 30 * %2, 100 + %2);"
                       "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                       " VALUES (%1 * 100 + %2, %1);")
                       .arg(s, QString::number(t));
        executaSql(sql.toStdString());
    }
    void imprime(const char* exportacao, std::initializer_list<int> notas, bool setup) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        if (setup) confirmaSetup(script);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(exportacao), &dono, &imp);
        EXPECT_TRUE(script.Done());
    }
    void retira(int seq) {
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    std::string estado(int seq) {
        return valor("SELECT situacao || '/' || nota_saida || '/' || COALESCE((SELECT string_agg(t.numero_titulo, ','"
                     " ORDER BY t.sequencial_titulo_receber) FROM velmo_fin.relacionamento_titulo_receber r JOIN velmo_fin.titulo_receber t"
                     " ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE r.sequencial_nota_saida = n.sequencial_nota_saida), '')"
                     " FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    // Every text printed on a line of a sheet (from 0), joined by "|".
    QString linhaNa(std::size_t folha, int l) const {
        QStringList t;
        if (imp.Paginas().size() <= folha) return {};
        for (const auto& c : imp.Paginas()[folha].chamadas)
            if (c.linha == l) t << QStringLiteral("%1:%2").arg(c.coluna).arg(c.texto);
        return t.join(QLatin1Char('|'));
    }
    int ocorrencias(platform::print::Ocorrencia::Tipo tipo) const {
        int n = 0;
        for (const auto& p : imp.Paginas())
            for (const auto& o : p.ocorrencias) n += o.tipo == tipo ? 1 : 0;
        return n;
    }

    platform::print::DotMatrixPrinter imp;
};

}  // namespace

// The golden page; the 7th instalment shares line 24 with the first product line, as the form has it.
TEST_F(NotaAvulsaPaginada, SorventsGabarito) {
    Manual m;
    m.titulos = 7;
    m.corpo = "PEDIDO 4411 ENTREGA PROGRAMADA";
    cria(m);
    imprime(kSorvents, {m.seq}, true);
    ASSERT_EQ(imp.Paginas().size(), 1u);
    confereGabarito(QStringLiteral("sorvents.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_GT(ocorrencias(platform::print::Ocorrencia::Sobreposto), 0);
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
    EXPECT_EQ(estado(m.seq), "I/7962/7962-1,7962-2,7962-3,7962-4,7962-5,7962-6,7962-7");
}

// One note per case, the line it shows.
TEST_F(NotaAvulsaPaginada, SorventsBlocos) {
    const std::string adicionais141 = std::string(70, 'A') + std::string(70, 'B') + "C";
    const struct {
        const char* caso;
        Manual nota;
        const char* sql;  // before the print, undone after it
        int linha;
        std::string contem, naoContem;  // "": anything, nothing
    } casos[] = {
        {"the amount in words on 19", [] { Manual m; m.valorTotal = "1234.78"; return m; }(), "", 19,
         "17:MIL DUZENTOS E TRINTA E QUATRO REAIS E SETENTA E OITO CENTAVOS|", ""},
        {"eight titles print seven: the seventh on 24", [] { Manual m; m.titulos = 8; m.itens = 0; return m; }(), "", 24,
         "-7|130:30/07/2027|149:    107,00", ""},
        {"nothing of the eighth on 25", [] { Manual m; m.titulos = 8; m.itens = 0; m.tipoFrete = "F"; return m; }(), "", 25, "", ":"},
        {"the producer line without SIF ends in ' SIF '", Manual{}, "UPDATE velmo_fis.empresa SET sif = NULL WHERE codigo_empresa = 1", 71,
         "3:MERCADORIA PRODUZIDA POR Frigorifico Um SIF ", "SIF 4"},
        {"with SIF", Manual{}, "", 71, "3:MERCADORIA PRODUZIDA POR Frigorifico Um SIF 4411", ""},
        {"additional observations of 141: 70 on 72", [&] { Manual m; m.adicionais = adicionais141; return m; }(), "", 72,
         "3:" + std::string(70, 'A'), "B"},
        {"and 70 on 73", [&] { Manual m; m.adicionais = adicionais141; return m; }(), "", 73, "3:" + std::string(70, 'B'), "C"},
        {"the stub's customer and total on 83", Manual{}, "", 83,
         "|35:Cliente: 4601 - ACOUGUE BOM PRECO|100:Valor Total: 1.280,75", ""},
        {"freight of a CIF note on 61 is 0,00", Manual{}, "", 61, "17:0,00|", ""},
        {"freight paid by the customer on 61", [] { Manual m; m.tipoFrete = "F"; return m; }(), "", 61, "17:45,80|", ""},
        {"the CIF line below the items", Manual{}, "", 27, "11:VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,80", ""},
    };
    int seq = 3861;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Manual m = c.nota;
        m.seq = seq++;
        cria(m);
        if (*c.sql) executaSql(c.sql);
        imprime(kSorvents, {m.seq}, true);
        const std::string l = linhaNa(0, c.linha).toStdString() + "|";
        if (!c.contem.empty()) EXPECT_NE(l.find(c.contem), std::string::npos) << l;
        if (!c.naoContem.empty()) EXPECT_EQ(l.find(c.naoContem), std::string::npos) << l;
        if (*c.sql) executaSql("UPDATE velmo_fis.empresa SET sif = '4411' WHERE codigo_empresa = 1");
        retira(m.seq);
    }
}

// 33 product lines: 32 from 24, the carry on 56 over the masked boxes; the second sheet repeats the
// header and the stub's number and opens with the brought-forward line on 24. 500 lines take 17
// sheets (32, then 31 a sheet) with no product line below 55. A note already printed is left alone.
TEST_F(NotaAvulsaPaginada, SorventsFolhasContinuadas) {
    Manual m;
    m.seq = 3870;
    m.itens = 33;
    m.tipoFrete = "F";
    m.adicionais.clear();
    cria(m);
    imprime(kSorvents, {m.seq}, true);
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_TRUE(linhaNa(0, 55).endsWith(QStringLiteral("10:CORTE BOVINO 32"))) << linhaNa(0, 55).toStdString();
    EXPECT_EQ(linhaNa(0, 56), QStringLiteral("10:A TRANSPORTAR....           5.280,00"));
    EXPECT_TRUE(linhaNa(0, 59).startsWith(QStringLiteral("17:********|50:********"))) << linhaNa(0, 59).toStdString();
    EXPECT_EQ(linhaNa(1, 3), QStringLiteral("107:XX|147:007972"));
    EXPECT_EQ(linhaNa(1, 24), QStringLiteral("10:DE TRANSPORTE....           5.280,00"));
    EXPECT_TRUE(linhaNa(1, 25).endsWith(QStringLiteral("10:CORTE BOVINO 33"))) << linhaNa(1, 25).toStdString();
    EXPECT_TRUE(linhaNa(1, 83).startsWith(QStringLiteral("147:007972"))) << linhaNa(1, 83).toStdString();
    EXPECT_TRUE(linhaNa(1, 61).endsWith(QStringLiteral("150:1.280,75"))) << linhaNa(1, 61).toStdString();
    EXPECT_EQ(linhaNa(0, 61).left(11), QStringLiteral("17:********"));
    confereGabarito(QStringLiteral("sorvents_duas_folhas.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));

    Manual longa;
    longa.seq = 3871;
    longa.itens = 500;
    longa.tipoFrete = "F";
    cria(longa);
    imprime(kSorvents, {longa.seq}, true);
    ASSERT_EQ(imp.Paginas().size(), 17u);
    for (std::size_t f = 0; f < imp.Paginas().size(); ++f)
        for (const auto& c : imp.Paginas()[f].chamadas)
            if (c.linha > 55 && c.linha < 59 && !(c.linha == 56 && c.coluna == 10)) ADD_FAILURE() << f << ":" << c.linha << ":" << c.texto.toStdString();
    EXPECT_EQ(linhaNa(16, 24).left(20), QStringLiteral("10:DE TRANSPORTE...."));

    const std::string antes = estado(m.seq);
    executaSql("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 1 WHERE codigo_empresa = 1");
    imprime(kSorvents, {m.seq}, true);
    EXPECT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(estado(m.seq), antes);
    EXPECT_EQ(valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "1");
}
