// The Sorvents Tulvesa and Dastrova stand-alone forms run through the export table on a printer
// writing to a file: their golden pages, the Sorvents amount in words, instalments, long notes,
// producer line and additional observations; Dastrova's rural-property recipient, form numbers,
// first instalment, rows with the ICMS-group texts among them and carried sheets.
#include <gtest/gtest.h>

#include <QObject>
#include <QSettings>

#include "NotaSaidaTeste.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "library/U_Impressao_Tabela.h"
#include "fixtures/FakeCups.h"
#include "invoicing/U_Nota_Avulsa.h"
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
const char kDastrova[] = "ex_impressao_nota_avulsa_dastrova";
const char kDastrovaNovo[] = "ex_ImpressaoNotaAvulsaDastrovaNovo";

// A hand-made note of company 1 (keys 3860 to 3889): `itens` lines of one description line each.
struct Manual {
    int seq = 3860;
    int numero = 7962;
    const char* origem = "M";
    const char* situacao = "G";
    int cliente = 4601;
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
                " (%1, %2, 1, %11, 4601, 209, 'NF', '1', TIMESTAMP '2026-12-15 08:30', TIMESTAMP '2026-12-15 08:00', '%3', '%4',"
                " '%5', %6, 1234.5, %7, 12.25, 15, 'CAIXA', 520.5, 498.25, NULLIF($c$%8$c$, ''), NULLIF($a$%9$a$, ''), 'ABC1D23', 3.5);"
                "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                " descricao, unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, aliquota_ipi, valor_ipi,"
                " codigo_situacao_tributaria, codigo_natureza_operacao)"
                " SELECT %1 * 1000 + g, %1, 100 + (g - 1) % 20 + 1, 'CORTE BOVINO ' || g, 'KG', 2, 10.5, 18.9, 10 * g, 12, 5, 0.5,"
                " '000', 5101 FROM generate_series(1, %10) g;")
                .arg(s, QString::number(m.numero + m.seq - 3860), QString::fromLatin1(m.situacao), QString::fromLatin1(m.origem),
                     QString::fromLatin1(m.tipoFrete), QString::number(m.frete, 'f', 2), QString::fromLatin1(m.valorTotal),
                     QString::fromStdString(m.corpo), QString::fromStdString(m.adicionais))
                .arg(m.itens)
                .arg(m.cliente);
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
    // Dastrova's forms print as the host's stand-alone screen has them: its rural property chosen
    // (0: none); no dialog, no set-up.
    void imprimeDastrova(const char* exportacao, std::initializer_list<int> notas, qint64 propriedade = 0) {
        invoicing::TF_Nota_Avulsa tela;
        tela.id_propriedade_rural = propriedade;
        invoicing::F_Nota_Avulsa = &tela;
        struct Limpa {
            ~Limpa() { invoicing::F_Nota_Avulsa = nullptr; }
        } limpa;
        imprime(exportacao, notas, false);
    }
    void numeracao(const char* controla, long long sequencia) {
        executaSql(std::string("UPDATE velmo.config_velmo SET controla_formulario = ") + controla +
                   "; UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = " + std::to_string(sequencia) +
                   " WHERE codigo_empresa = 1");
    }
    std::string sequencia() {
        return valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
    }
    int comandos(const char* trecho) const {
        int n = 0;
        for (const QString& t : db->log().statements()) n += t.contains(QLatin1String(trecho)) ? 1 : 0;
        return n;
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

// The golden page, with six instalments.
TEST_F(NotaAvulsaPaginada, SorventsGabarito) {
    Manual m;
    m.titulos = 6;
    m.corpo = "PEDIDO 4411 ENTREGA PROGRAMADA";
    cria(m);
    imprime(kSorvents, {m.seq}, true);
    ASSERT_EQ(imp.Paginas().size(), 1u);
    confereGabarito(QStringLiteral("sorvents.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
    EXPECT_EQ(estado(m.seq), "I/7962/7962-1,7962-2,7962-3,7962-4,7962-5,7962-6");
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

namespace {

// Rural properties: 3860 without district, city, state, state registration and CNPJ; 3861 with
// everything, a quote in its address.
const char kPropriedades[] =
    "INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, uf, cep, inscricao_estadual,"
    " inscricao_produtor, cgc) VALUES"
    " (3860, 'SITIO', 'SITIO BOA VISTA', NULL, NULL, NULL, '87500000', NULL, 'PR-123', ''),"
    " (3861, 'FAZENDA', 'ESTRADA D''AGUA 5', 'RURAL', 'UMUARAMA', 'PR', '87501000', '9876543210', 'X', '99888777000166')";

}  // namespace

class NotaAvulsaDastrova : public NotaAvulsaPaginada {
protected:
    void SetUp() override {
        NotaAvulsaPaginada::SetUp();
        executaSql(kPropriedades);
        numeracao("0", 1234);
    }
};

// The recipient as the note query selects it: the customer's, or the property's for every note of
// the run, "." for what the property lacks.
TEST_F(NotaAvulsaDastrova, DestinatarioDaPropriedadeOuDoCliente) {
    const struct {
        const char* caso;
        int cliente;
        qint64 propriedade;
        const char *l11, *l13, *l15;
    } casos[] = {
        {"no property: the customer's", 4601, 0, "24:4601- ACOUGUE BOM PRECO LTDA|101:11222333000181|126:15/12/2026",
         "24:AV BRASIL 100|81:CENTRO|109:87500-000|126:15/12/2026", "24:UMUARAMA|75:44 3622-1000|92:PR|102:90123456-70|126: 08:30:00"},
        {"a property without district, city, state and CNPJ: '.', the producer's registration and the customer's CNPJ", 4601, 3860,
         "24:4601- ACOUGUE BOM PRECO LTDA|101:11222333000181|126:15/12/2026", "24:SITIO BOA VISTA|81:.|109:87500000|126:15/12/2026",
         "24:.|75:44 3622-1000|92:.|102:PR-123|126: 08:30:00"},
        {"a property with a quote in its address and its own CNPJ", 4601, 3861,
         "24:4601- ACOUGUE BOM PRECO LTDA|101:99888777000166|126:15/12/2026", "24:ESTRADA D'AGUA 5|81:RURAL|109:87501000|126:15/12/2026",
         "24:UMUARAMA|75:44 3622-1000|92:PR|102:9876543210|126: 08:30:00"},
        {"a foreign customer: no document, postal code, state, registration or phone", 4603, 0,
         "24:4603- IMPORTADORA DEL PLATA SA|126:15/12/2026", "24:CALLE 9 1|81:PUERTO|126:15/12/2026", "126: 08:30:00"},
        {"a foreign customer at a property: the property's registration, postal code and state", 4603, 3861,
         "24:4603- IMPORTADORA DEL PLATA SA|126:15/12/2026", "24:ESTRADA D'AGUA 5|81:RURAL|109:87501000|126:15/12/2026",
         "24:UMUARAMA|92:PR|102:9876543210|126: 08:30:00"},
    };
    int seq = 3872;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Manual m;
        m.seq = seq++;
        m.cliente = c.cliente;
        cria(m);
        imprimeDastrova(kDastrova, {m.seq}, c.propriedade);
        EXPECT_EQ(linhaNa(0, 11).toStdString(), c.l11);
        EXPECT_EQ(linhaNa(0, 13).toStdString(), c.l13);
        EXPECT_EQ(linhaNa(0, 15).toStdString(), c.l15);
        retira(m.seq);
    }
}

// The company's next form number (1000000 skipped: its last six digits are zeros), printed in plain
// digits, its last six; the earliest of three titles on 16. A printed note keeps its number and
// nothing is drawn or written; with "controla_formulario" not 0 the stored number, the note marked.
// A note of another origin is neither printed nor numbered; a printer that refuses the job leaves
// the note unmarked and the number free.
TEST_F(NotaAvulsaDastrova, NumeroDoFormularioETitulos) {
    Manual m;
    m.seq = 3877;
    m.titulos = 3;
    cria(m);
    numeracao("0", 999999);
    imprimeDastrova(kDastrova, {m.seq});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:000001|104:X"));
    EXPECT_EQ(linhaNa(0, 64), QStringLiteral("124:000001"));
    EXPECT_EQ(linhaNa(0, 16), QStringLiteral("45:Titulo : 1000001-1  VENC : 31/01/2027 Valor : 101"));
    EXPECT_EQ(estado(m.seq), "I/1000001/1000001-1,1000001-2,1000001-3");
    EXPECT_EQ(sequencia(), "1000001");

    // Printed already: the stored number, no draw, nothing written.
    executaSql("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 5 WHERE codigo_empresa = 1");
    db->log().clear();
    imprimeDastrova(kDastrova, {m.seq});
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:000001|104:X"));
    EXPECT_EQ(comandos("proximo_numero_nota"), 0);
    EXPECT_EQ(estado(m.seq), "I/1000001/1000001-1,1000001-2,1000001-3");
    EXPECT_EQ(sequencia(), "5");

    // No titles: nothing on 16. Another origin in the selection: neither printed nor numbered.
    Manual s;
    s.seq = 3878;
    s.titulos = 0;
    cria(s);
    Manual a;
    a.seq = 3879;
    a.origem = "A";
    cria(a);
    imprimeDastrova(kDastrova, {s.seq, a.seq});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(linhaNa(0, 16), QString());
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:6|104:X"));
    EXPECT_EQ(estado(a.seq).substr(0, 1), "G");
    EXPECT_EQ(estado(a.seq).substr(2, 4), "7981");
    EXPECT_EQ(sequencia(), "6");

    // Not controlling the forms: the stored number, the note and its titles marked.
    Manual g;
    g.seq = 3880;
    cria(g);
    numeracao("1", 6);
    imprimeDastrova(kDastrovaNovo, {g.seq});
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:7982|104:X"));
    EXPECT_EQ(estado(g.seq), "I/7982/7982-1,7982-2");
    EXPECT_EQ(sequencia(), "7982");

    // The printer refuses the job after the number was drawn: nothing kept.
    Manual r;
    r.seq = 3881;
    cria(r);
    numeracao("0", 6);
    fakes::FakeCups cups;
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), QStringLiteral("EPSON_FX"));
    cups.Recusa("fila parada");
    EXPECT_THROW(imprimeDastrova(kDastrova, {r.seq}), platform::print::ErroImpressao);
    EXPECT_EQ(estado(r.seq), "G/7983/123-1,123-2");
    EXPECT_EQ(sequencia(), "6");
    EXPECT_FALSE(db->inTransaction());
    cups.Aceita();
    imprimeDastrova(kDastrova, {r.seq});
    EXPECT_EQ(estado(r.seq), "I/7/7-1,7-2");
    QSettings().remove(QStringLiteral("Impressao/Destinos/Epson"));
}

// The ICMS-group texts after the items, each below a blank line: 55 characters on one line, 56 on
// two; a rate not stored prints its sign alone. 15 item rows: 14 from 19, line 33 blank, the carry
// on 34; the next sheet opens with the brought-forward line on 18 and the 15th row on 19.
TEST_F(NotaAvulsaDastrova, LinhasEFolhasContinuadas) {
    const std::string t55(55, 'A'), t56 = std::string(55, 'B') + "C";
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4601 WHERE codigo_produto = 101;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4602 WHERE codigo_produto = 102;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, observacao) VALUES (4601, 209, 1, '000', '" + t55 + "'), (4602, 209, 1, '000', '" + t56 + "')");
    Manual m;
    m.seq = 3882;
    m.itens = 2;
    m.corpo = "ENTREGA NA DOCA 3";
    cria(m);
    executaSql("UPDATE velmo_mat.item_nota_servico SET aliquota_icms = NULL, aliquota_ipi = NULL WHERE sequencial_item_nota_servico = 3882002");
    QSettings().setValue(QStringLiteral("ImpressaoNotaSaida/Dastrova/PostoFiscal"), QStringLiteral("123-4"));
    imprimeDastrova(kDastrova, {m.seq});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    confereGabarito(QStringLiteral("dastrova.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::Sobreposto), 0);
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
    EXPECT_NE(linhaNa(0, 19).indexOf(QStringLiteral("|135:12%|")), -1) << linhaNa(0, 19).toStdString();
    EXPECT_NE(linhaNa(0, 20).indexOf(QStringLiteral("|137:%|")), -1) << linhaNa(0, 20).toStdString();
    EXPECT_EQ(linhaNa(0, 21), QString());
    EXPECT_EQ(linhaNa(0, 22), QString::fromStdString("24:" + t55));
    EXPECT_EQ(linhaNa(0, 23), QString());
    EXPECT_EQ(linhaNa(0, 24), QString::fromStdString("24:" + std::string(55, 'B')));
    EXPECT_EQ(linhaNa(0, 25), QStringLiteral("24:C"));
    EXPECT_EQ(linhaNa(0, 35), QStringLiteral("33:ENTREGA NA DOCA 3"));
    EXPECT_EQ(linhaNa(0, 53), QStringLiteral("78:CODIGO DO POSTO FISCAL: 123-4"));
    QSettings().remove(QStringLiteral("ImpressaoNotaSaida/Dastrova/PostoFiscal"));

    imprimeDastrova(kDastrovaNovo, {m.seq});
    confereGabarito(QStringLiteral("dastrova_novo.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::Sobreposto), 0);
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
    EXPECT_NE(linhaNa(0, 20).indexOf(QStringLiteral("|125:%|129:%|")), -1) << linhaNa(0, 20).toStdString();

    executaSql("DELETE FROM velmo_ven.item_grupo_icms");
    Manual q;
    q.seq = 3883;
    q.itens = 15;
    cria(q);
    imprimeDastrova(kDastrova, {q.seq}, 3861);
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_TRUE(linhaNa(0, 32).endsWith(QStringLiteral("33:CORTE BOVINO 14"))) << linhaNa(0, 32).toStdString();
    EXPECT_EQ(linhaNa(0, 33), QString());
    EXPECT_EQ(linhaNa(0, 34), QStringLiteral("32:A TRANSPORTAR....    1.050,00"));
    EXPECT_TRUE(linhaNa(0, 41).startsWith(QStringLiteral("24:******|52:******"))) << linhaNa(0, 41).toStdString();
    EXPECT_EQ(linhaNa(1, 13), QStringLiteral("24:ESTRADA D'AGUA 5|81:RURAL|109:87501-000|126:15/12/2026"));
    EXPECT_EQ(linhaNa(1, 18), QStringLiteral("32:DE TRANSPORTE .....  1.050,00"));
    EXPECT_TRUE(linhaNa(1, 19).endsWith(QStringLiteral("33:CORTE BOVINO 15"))) << linhaNa(1, 19).toStdString();
    EXPECT_EQ(linhaNa(1, 16), QString());
    EXPECT_EQ(linhaNa(0, 13), QStringLiteral("24:ESTRADA D'AGUA 5|81:RURAL|109:87501000|126:15/12/2026"));

    // Ten rows of three description lines: 30 lines take three sheets (14, 13 and 3), whatever the
    // rows alone would have planned, and none runs into the blocks below.
    Manual d;
    d.seq = 3884;
    d.itens = 10;
    cria(d);
    executaSql("UPDATE velmo_mat.item_nota_servico SET descricao = repeat('D', 120) WHERE sequencial_nota_saida = 3884");
    imprimeDastrova(kDastrova, {d.seq});
    ASSERT_EQ(imp.Paginas().size(), 3u);
    for (std::size_t f = 0; f < 3; ++f)
        for (const auto& c : imp.Paginas()[f].chamadas)
            if (c.linha > (f == 0 ? 32 : 31) && c.linha < 35 && !(c.coluna == 32 && c.linha == (f == 0 ? 34 : 33)))
                ADD_FAILURE() << f << ":" << c.linha << ":" << c.coluna << ":" << c.texto.toStdString();
    EXPECT_EQ(linhaNa(1, 33).left(20), QStringLiteral("32:A TRANSPORTAR...."));
    EXPECT_EQ(linhaNa(2, 21), QStringLiteral("33:") + QString(40, QLatin1Char('D')));
}
