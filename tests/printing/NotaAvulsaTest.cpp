// The stand-alone invoice engine with the Dromesk Drelvan and Meskor layouts and Quelmar's, run
// through the export table on a printer writing to a file: the golden pages, the blocks' cases,
// the capacity counted before drawing, and the closing of each note with its titles renumbered.
#include <gtest/gtest.h>

#include <QObject>
#include <QSettings>

#include "NotaSaidaTeste.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "library/U_Impressao_Tabela.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"

using namespace notateste;

namespace {

#define NA_LINHA(nome, forma, tipo, rotina) NA_LINHA_##tipo(nome, rotina)
#define NA_LINHA_NotaAvulsa(nome, rotina)                                                                       \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::B,                                                   \
                           reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaB(&rotina, a, b); }), \
                           velmo::TipoDocumento::NotaAvulsa},
#define NA_LINHA_NotaSaida(nome, rotina)
#define NA_LINHA_NotaDevolucao(nome, rotina)
#define NA_LINHA_NotaSaidaAvulsaServico(nome, rotina)
#define NA_LINHA_Duplicata(nome, rotina)
#define NA_LINHA_Boleto(nome, rotina)
#define NA_LINHA_CertificadoSanitario(nome, rotina)
#define NA_LINHA_GuiaTransito(nome, rotina)
#define NA_LINHA_FreteCTRC(nome, rotina)
#define NA_SEM_ROTINA(nome, forma, tipo)
const velmo::RotinaImpressao kNaRotinas[] = {VELMO_TABELA_IMPRESSAO(NA_LINHA, NA_SEM_ROTINA)};

const char kAvulsaDrelvan[] = "ex_impressao_nota_avulsa_dromesk_drelvan";
const char kAvulsaMeskor[] = "ex_impressao_nota_avulsa_dromesk_meskor";
const char kAvulsaQuelmar[] = "ex_ImpressaoNotaAvulsaQuelmar";

// A hand-made note; keys from 4900 up.
struct Avulsa {
    int seq = 4901;
    int numero = 4567;
    int empresa = 1;
    int cliente = 4601;
    const char* origem = "M";
    const char* situacao = "G";
    int itens = 3;
    int titulos = 2;
    const char* numeroTitulo = "123-%1";  // %1: the title's order
    const char* tipoFrete = "C";
    double frete = 45.8;
    const char* unidade = "KG";
    int tamanhoDescricao = 0;  // 0: the product's description
    const char* corpo = "";
    const char* adicionais = "ENTREGAR NA DOCA 3 DO CENTRO DE DISTRIBUICAO";
    int classificacoes = 3;
};

class NotaAvulsa : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        velmo::RegistraRotinasImpressao(kNaRotinas, std::size(kNaRotinas));
        executaSql("UPDATE velmo_fis.empresa SET sif = '4411' WHERE codigo_empresa IN (1, 2);"
                   "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
                   " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;");
        imp.MostrarProgresso = false;
    }

    void criaAvulsa(const Avulsa& a) {
        const QString s = QString::number(a.seq);
        const QString descricao = a.tamanhoDescricao ? QStringLiteral("'%1'").arg(QString(a.tamanhoDescricao, QLatin1Char('D')))
                                                     : QStringLiteral("'CORTE BOVINO RESFRIADO ' || g");
        QString sql = QStringLiteral(
                          "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
                          " sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao,"
                          " situacao, origem, tipo_frete, valor_frete, total_produtos, valor_total, despesas_acessorias,"
                          " quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, observacoes_corpo,"
                          " observacoes_adicionais, placa_veiculo) VALUES"
                          " (%1, %2, %3, %4, 4601, 209, 'NF', CAST(%1 % 1000 AS text), TIMESTAMP '2026-12-15 08:30', TIMESTAMP '2026-12-15 08:00',"
                          " '%5', '%6', '%7', %8, 1234.5, 1280.75, 12.25, 15, 'CAIXA', 520.5, 498.25, NULLIF('%9', ''),"
                          " NULLIF('%10', ''), 'ABC1D23');")
                          .arg(s, QString::number(a.numero), QString::number(a.empresa), QString::number(a.cliente),
                               QString::fromLatin1(a.situacao), QString::fromLatin1(a.origem), QString::fromLatin1(a.tipoFrete),
                               QString::number(a.frete, 'f', 2), QString::fromLatin1(a.corpo))
                          .arg(QString::fromLatin1(a.adicionais));
        sql += QStringLiteral(
                   "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                   " descricao, unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms,"
                   " codigo_situacao_tributaria, codigo_natureza_operacao)"
                   " SELECT %1 * 100 + g, %1, 100 + g, %2, '%3', 2, 10.5 * g, 18.9, 198.45 * g, 12, '000', 5101"
                   "   FROM generate_series(1, %4) g;"
                   "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = CASE WHEN codigo_produto - 100 <= %5"
                   " THEN 4600 + codigo_produto - 100 END;"
                   "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
                   " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao) VALUES"
                   " (%1 * 10 + 1, %1, 1, 1, 5101, 1234.5, 12, 148.14, 'ICMS NORMAL');")
                   .arg(s, descricao, QString::fromLatin1(a.unidade), QString::number(a.itens), QString::number(a.classificacoes));
        for (int t = 1; t <= a.titulos; ++t)
            sql += QStringLiteral(
                       "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento,"
                       " codigo_empresa_local, data_vencimento, valor) VALUES (%1 * 100 + %2, '%3', 0, %4,"
                       " DATE '2027-01-01' + 30 * %2, 426.92);"
                       "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                       " VALUES (%1 * 100 + %2, %1);")
                       .arg(s, QString::number(t), QString::fromLatin1(a.numeroTitulo).arg(t), QString::number(a.empresa));
        executaSql(sql.toStdString());
    }

    void imprime(const char* exportacao, std::initializer_list<int> notas, bool recusa = false) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        confirmaSetup(script);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"),
                          platform::ui::mbOK);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(exportacao), &dono, &imp);
    }
    std::string estado(int seq) {
        return valor("SELECT situacao || '/' || nota_saida || '/' || COALESCE((SELECT string_agg(t.numero_titulo, ',' ORDER BY"
                     " t.sequencial_titulo_receber) FROM velmo_fin.relacionamento_titulo_receber r JOIN velmo_fin.titulo_receber t"
                     " ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE r.sequencial_nota_saida = n.sequencial_nota_saida), '')"
                     " FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    std::string sequencia(int empresa) {
        return valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = " +
                     std::to_string(empresa));
    }
    // Every text printed on a line of the first page, joined by "|".
    QString linha(int l) const {
        QStringList t;
        if (imp.Paginas().empty()) return {};
        for (const auto& c : imp.Paginas()[0].chamadas)
            if (c.linha == l) t << QStringLiteral("%1:%2").arg(c.coluna).arg(c.texto);
        return t.join(QLatin1Char('|'));
    }
    bool sobreposto() const {
        for (const auto& o : imp.Paginas().at(0).ocorrencias)
            if (o.tipo == platform::print::Ocorrencia::Sobreposto) return true;
        return false;
    }

    platform::print::DotMatrixPrinter imp;
};

}  // namespace

TEST_F(NotaAvulsa, CadaLeiauteImprimeOGabaritoDaNotaComum) {
    const struct {
        const char* exportacao;
        const char* gabarito;
    } casos[] = {{kAvulsaDrelvan, "drelvan.dump"}, {kAvulsaMeskor, "meskor.dump"}, {kAvulsaQuelmar, "quelmar.dump"}};
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        Avulsa a;
        a.seq = seq++;
        criaAvulsa(a);
        imprime(c.exportacao, {a.seq});
        ASSERT_EQ(imp.Paginas().size(), 1u);
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        EXPECT_EQ(estado(a.seq), "I/4567/4567-1,4567-2");
        EXPECT_EQ(sequencia(1), "4567");
        executaSql("DELETE FROM velmo_mat.nota_saida_sequencia");
    }
}

TEST_F(NotaAvulsa, BlocosDaNota) {
    const struct {
        const char* caso;
        const char* exportacao;
        Avulsa nota;
        int linha;
        const char* contem;     // a text the line holds ("" : any)
        const char* naoContem;  // a text it does not hold
    } casos[] = {
        {"6 titles print 5, the fifth at 19/79", kAvulsaDrelvan, [] { Avulsa a; a.titulos = 6; return a; }(), 19, "79:123-5", "123-6"},
        {"Meskor prints 4", kAvulsaMeskor, [] { Avulsa a; a.titulos = 6; return a; }(), 19, "", "123-5"},
        {"Quelmar: the instalments flow", kAvulsaQuelmar,
         [] { Avulsa a; a.titulos = 4; a.numeroTitulo = "123456789012345678-%1"; return a; }(), 18, "51:123456789012345678-2", ""},
        {"Quelmar: a fourth of 40 characters wraps", kAvulsaQuelmar,
         [] { Avulsa a; a.titulos = 4; a.numeroTitulo = "123456789012345678-%1"; return a; }(), 19, "1:123456789012345678-4", ""},
        {"unit 0: quantity and price 0", kAvulsaDrelvan, [] { Avulsa a; a.unidade = "0"; a.itens = 1; return a; }(), 22, "    000", ""},
        {"unit 0: price 0", kAvulsaDrelvan, [] { Avulsa a; a.unidade = "0"; a.itens = 1; return a; }(), 22, "      0,0000", ""},
        {"a 50-character description takes one line", kAvulsaDrelvan,
         [] { Avulsa a; a.itens = 1; a.tamanhoDescricao = 50; a.tipoFrete = "D"; a.frete = 0; a.corpo = ""; return a; }(), 23, "", "16:D"},
        {"a 51-character description takes two", kAvulsaDrelvan, [] { Avulsa a; a.itens = 1; a.tamanhoDescricao = 51; return a; }(), 23,
         "16:D", ""},
        {"a 201-character description takes four", kAvulsaDrelvan, [] { Avulsa a; a.itens = 1; a.tamanhoDescricao = 201; return a; }(), 25,
         "16:DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", ""},
        {"CIF with freight 0: no line", kAvulsaDrelvan, [] { Avulsa a; a.frete = 0; a.itens = 1; return a; }(), 24, "", "CLAUSULA CIF"},
        {"CIF with freight 0: 0,00", kAvulsaDrelvan, [] { Avulsa a; a.frete = 0; return a; }(), 45, "21:0,00", ""},
        {"CIF with freight: the line", kAvulsaDrelvan, [] { Avulsa a; a.itens = 1; return a; }(), 24,
         "16:VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,80", ""},
        {"type 2: the value", kAvulsaDrelvan, [] { Avulsa a; a.tipoFrete = "D"; return a; }(), 45, "21:45,80", ""},
        {"type 2: no line", kAvulsaDrelvan, [] { Avulsa a; a.tipoFrete = "D"; a.itens = 1; return a; }(), 24, "", "CLAUSULA"},
        {"abroad: the document", kAvulsaDrelvan, [] { Avulsa a; a.cliente = 4603; return a; }(), 11, "92:00.000.000/0000-00", ""},
        {"abroad: exempt", kAvulsaDrelvan, [] { Avulsa a; a.cliente = 4603; return a; }(), 15, "92:ISENTO", ""},
        {"9 classifications print 8", kAvulsaDrelvan, [] { Avulsa a; a.itens = 9; a.classificacoes = 9; a.adicionais = ""; return a; }(), 63,
         "102:4608-02013008", "4609"},
        {"company 2: the producer of the setting", kAvulsaDrelvan, [] { Avulsa a; a.empresa = 2; return a; }(), 55,
         "5:MERCADORIA PRODUZIDA POR PRODUTOR CONFIGURADO SI", ""},
    };
    QSettings().setValue(QStringLiteral("ImpressaoNotaAvulsa/DromeskDrelvan/Produtor2"), QStringLiteral("PRODUTOR CONFIGURADO"));
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = c.nota;
        a.seq = seq++;
        criaAvulsa(a);
        imprime(c.exportacao, {a.seq});
        const QString l = linha(c.linha);
        if (*c.contem) EXPECT_TRUE(l.contains(QString::fromLatin1(c.contem))) << l.toStdString();
        if (*c.naoContem) EXPECT_FALSE(l.contains(QString::fromLatin1(c.naoContem))) << l.toStdString();
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }

    // Without a SIF: no producer line, the additional observations from 55.
    executaSql("UPDATE velmo_fis.empresa SET sif = NULL WHERE codigo_empresa = 1");
    Avulsa a;
    a.seq = 4990;
    criaAvulsa(a);
    imprime(kAvulsaDrelvan, {4990});
    EXPECT_EQ(linha(55), "5:ENTREGAR NA DOCA 3 DO CENTRO DE DISTRIBUICAO|54:   5101|63:    1.234,50|76:ICMS NORMAL           |"
                         "95:      148,14|111:12,00");
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("MERCADORIA PRODUZIDA")));
}

TEST_F(NotaAvulsa, QuelmarRecusaTitulosQueInvademOCorpo) {
    Avulsa a;
    a.titulos = 13;
    a.numeroTitulo = "123456789012345678-%1";
    criaAvulsa(a);
    EXPECT_THROW(imprime(kAvulsaQuelmar, {4901}, true), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(imp.Paginas().empty());
    // Nothing written: the titles keep their numbers.
    EXPECT_EQ(estado(4901).substr(0, 7), "G/4567/");
    EXPECT_EQ(estado(4901).find("4567-"), std::string::npos);
}

TEST_F(NotaAvulsa, CapacidadeContadaAntesDeDesenhar) {
    const struct {
        const char* exportacao;
        int itens;
        bool imprime;
    } casos[] = {
        // The CIF line counts one: 19 items and it make 20.
        {kAvulsaDrelvan, 19, true}, {kAvulsaDrelvan, 20, false}, {kAvulsaMeskor, 19, true}, {kAvulsaQuelmar, 12, true}, {kAvulsaQuelmar, 13, false},
    };
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.exportacao << " " << c.itens);
        Avulsa a;
        a.seq = seq++;
        a.itens = c.itens;
        a.adicionais = "";
        criaAvulsa(a);
        bool abortou = false;
        try {
            imprime(c.exportacao, {a.seq}, !c.imprime);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, !c.imprime);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(imp.Paginas().size(), c.imprime ? 1u : 0u);
        EXPECT_EQ(estado(a.seq).substr(0, 1), c.imprime ? "I" : "G");
        if (c.exportacao == kAvulsaMeskor) {
            // 19 items on 21 to 39 and the CIF line on 40, over the tax lines.
            EXPECT_TRUE(linha(39).startsWith(QStringLiteral("6:")));
            EXPECT_TRUE(linha(40).startsWith(QStringLiteral("16:VENDA SOB. CLAUSULA CIF")));
            EXPECT_TRUE(sobreposto());
        }
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }

    // A run of three: the first is sent and closed, the second draws nothing, the third is not read.
    Avulsa um;
    um.seq = 4911;
    um.numero = 7001;
    criaAvulsa(um);
    Avulsa dois;
    dois.seq = 4912;
    dois.numero = 7002;
    dois.itens = 21;
    criaAvulsa(dois);
    Avulsa tres;
    tres.seq = 4913;
    tres.numero = 7003;
    criaAvulsa(tres);
    EXPECT_THROW(imprime(kAvulsaDrelvan, {4911, 4912, 4913}, true), rtl::EAbort);
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_TRUE(imp.Enviado());
    EXPECT_EQ(estado(4911), "I/7001/7001-1,7001-2");
    EXPECT_EQ(estado(4912), "G/7002/123-1,123-2");
    EXPECT_EQ(estado(4913), "G/7003/123-1,123-2");
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("007002")));
}

TEST_F(NotaAvulsa, FechamentoRenumeraTitulosUmaVez) {
    Avulsa semHifen;
    semHifen.numeroTitulo = "123%1";
    semHifen.titulos = 1;
    criaAvulsa(semHifen);
    Avulsa impressa;
    impressa.seq = 4902;
    impressa.numero = 4000;
    impressa.situacao = "I";
    criaAvulsa(impressa);
    Avulsa saida;
    saida.seq = 4903;
    saida.numero = 9000;
    saida.origem = "A";
    criaAvulsa(saida);
    imprime(kAvulsaDrelvan, {4901, 4902, 4903});
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(estado(4901), "I/4567/4567");  // "1231" has no "-": the note number alone
    EXPECT_EQ(estado(4902), "I/4000/123-1,123-2");
    EXPECT_EQ(estado(4903), "G/9000/123-1,123-2");
    EXPECT_EQ(sequencia(1), "4567");
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("009000")));

    // A lower number printed later leaves the sequence where it stands.
    Avulsa baixa;
    baixa.seq = 4904;
    baixa.numero = 100;
    criaAvulsa(baixa);
    imprime(kAvulsaDrelvan, {4904});
    EXPECT_EQ(estado(4904), "I/100/100-1,100-2");
    EXPECT_EQ(sequencia(1), "4567");
}

TEST_F(NotaAvulsa, EntradaPorUmDespachanteAbreEFechaUmTrabalho) {
    Avulsa a;
    criaAvulsa(a);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4901LL);
    confirmaSetup(script);
    QObject dono;
    // A dispatcher of the firm: it hands over its owner and printer, then ends its own run.
    auto despachante = [&] {
        printing::ImpressaoNotaAvulsaDromeskDrelvan(&dono, &imp);
        rtl::Abort();
    };
    EXPECT_THROW(despachante(), rtl::EAbort);
    EXPECT_FALSE(imp.Aberto());
    EXPECT_EQ(imp.DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    EXPECT_EQ(estado(4901), "I/4567/4567-1,4567-2");
}
