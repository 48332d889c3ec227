// The outgoing-invoice engine with the Nurvesta, NurvestaNorte and Quelmar layouts: the golden
// page of each, the cases of each layout, numbering and marking, and what the engine refuses.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QSettings>
#include <QThread>

#include <QFile>
#include <QPrinter>

#include "NotaSaidaTeste.h"
#include "fixtures/FakeCups.h"
#include "platform/print/DotMatrixPrinter.h"
#include "frame/U_Impressao.h"
#include "library/U_Impressao_Tabela.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"
#include "frame/U_VELMO.h"
#include "platform/print/DotMatrixDialogs.h"

using namespace notateste;
using printing::LayoutNurvesta;
using printing::LayoutNurvestaNorte;
using printing::LayoutQuelmar;

namespace {

// The export table's built rows, registered as the library registers them.
// Only the rows of form A (the screen's variable); the slip rows take other arguments.
#define MNS_LINHA(nome, forma, tipo, rotina) MNS_LINHA_##forma(nome, tipo, rotina)
#define MNS_LINHA_B(nome, tipo, rotina)
#define MNS_LINHA_C(nome, tipo, rotina)
#define MNS_LINHA_A(nome, tipo, rotina)                                                           \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::A,                                       \
                           reinterpret_cast<void (*)()>(+[](void* a) { velmo::impressao::chamaA(&rotina, a); }), \
                           velmo::TipoDocumento::tipo},
#define MNS_SEM_ROTINA(nome, forma, tipo)
const velmo::RotinaImpressao kMnsRotinas[] = {VELMO_TABELA_IMPRESSAO(MNS_LINHA, MNS_SEM_ROTINA)};

// The text of the call at a line and column of a page (1-based), or "".
QString mnsTexto(const platform::print::DotMatrixPrinter* p, int pagina, int linha, int coluna) {
    if (pagina > int(p->Paginas().size())) return {};
    for (const auto& c : p->Paginas()[pagina - 1].chamadas)
        if (c.linha == linha && c.coluna == coluna) return c.texto;
    return {};
}

// Every text printed on a line of a page, joined by "|".
QString mnsLinha(const platform::print::DotMatrixPrinter* p, int pagina, int linha) {
    QStringList t;
    if (pagina > int(p->Paginas().size())) return {};
    for (const auto& c : p->Paginas()[pagina - 1].chamadas)
        if (c.linha == linha) t << c.texto;
    return t.join(QLatin1Char('|'));
}

class MotorNotaSaida : public NotaSaidaTeste {
protected:
    platform::print::DotMatrixPrinter* impressora(const printing::LayoutNotaSaida& l) const {
        return l.componente == printing::Componente::RDprint4 ? tela->RDprint4 : tela->RDprint;
    }
    // Runs an export by its configured name through the table, as a dispatch site does.
    void imprimePorNome(const char* nome, std::initializer_list<int> notas) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        platform::ui::GlobalForm<invoicing::TF_Nota_Faturada> variavel;
        variavel = tela.get();
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaSaida, QString::fromLatin1(nome), &variavel);
    }
};

}  // namespace

TEST_F(MotorNotaSaida, CadaLeiautePelaTabelaImprimeOGabaritoDaSuaNota) {
    velmo::RegistraRotinasImpressao(kMnsRotinas, std::size(kMnsRotinas));
    executaSql("INSERT INTO velmo_ven.preco_frete VALUES (1, 4601, 1, 1)");
    Nota completa;
    completa.seq = 4611;
    completa.numero = 7001;
    completa.itens = 4;
    completa.frete = 45.8;
    completa.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERACAO ENTRE ZERO E QUATRO GRAUS CELSIUS CONFORME LEGISLACAO";
    completa.observacoes = "ENTREGAR NA DOCA 3";
    completa.gruposObservacao = 2;
    completa.titulos = 2;
    completa.cobrancaCO = true;
    const struct {
        const char* nome;
        const char* exportacao;
        const printing::LayoutNotaSaida& layout;
        int empresa;
        void (*dialogos)(platform::ui::DialogScript&);
    } casos[] = {
        {"nurvesta.dump", "ex_impressao_nota_saida_nurvesta", LayoutNurvesta(), 1, confirmaImpressao},
        {"nurvestanorte.dump", "ex_impressao_nota_saida_nurvestanorte", LayoutNurvestaNorte(), 2,
         [](platform::ui::DialogScript& s) { confirmaSetup(s); }},
        {"quelmar.dump", "ex_ImpressaoNotaSaidaQuelmar", LayoutQuelmar(), 1,
         [](platform::ui::DialogScript& s) { confirmaSetup(s); }},
    };
    int seq = 4611;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Nota n = completa;
        n.seq = seq++;
        n.empresa = c.empresa;
        criaNota(n);
        c.dialogos(script);
        imprimePorNome(c.exportacao, {n.seq});
        EXPECT_TRUE(script.Done());
        confereGabarito(QString::fromLatin1(c.nome), impressora(c.layout)->Dump());
        EXPECT_EQ(valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(n.seq)), "I");
    }
}

// The cases of the three layouts, each on a note of its own.
TEST_F(MotorNotaSaida, OsCasosDosLeiautes) {
    const struct {
        const char* caso;
        const printing::LayoutNotaSaida& layout;
        Nota nota;
        const char* config;  // calculo_faturamento
        int linha, coluna;
        QString esperado;    // the text there ("" nothing)
    } casos[] = {
        {"empresa 1 categoria 209: declaracao da empresa 1", LayoutNurvesta(), [] { Nota n; n.categoria = 209; return n; }(),
         "", 57, 1, QStringLiteral("BOVINOS ABATIDOS NO ESTABELECIMENTO NURVESTA ALIMENTOS LTDA")},
        {"empresa 1 categoria 210: sem declaracao", LayoutNurvesta(), [] { Nota n; n.categoria = 210; return n; }(), "", 57, 1,
         QString()},
        {"empresa 2: declaracao da empresa 2", LayoutNurvesta(), [] { Nota n; n.empresa = 2; n.categoria = 210; return n; }(),
         "", 58, 1, QStringLiteral("MUNICIPIO DE ALTA FLORESTA - MT - CNPJ 00.000.002/0001-00")},
        {"tres observacoes em seis linhas: a quarta fica na 56", LayoutNurvesta(),
         [] { Nota n; n.gruposObservacao = 3; return n; }(), "", 56, 2,
         QStringLiteral("UMA LINHA DA AREA DE DADOS ADICIONAIS")},
        {"tres observacoes em seis linhas: nada na 57", LayoutNurvesta(),
         [] { Nota n; n.gruposObservacao = 3; n.categoria = 210; return n; }(), "", 57, 2, QString()},
        {"METODO_E: itens do modelo do metodo C, sem aliquota", LayoutNurvesta(), Nota(), "METODO_E", 19, 94, QString()},
        {"outro metodo: itens da consulta da tela, com aliquota", LayoutNurvesta(), Nota(), "METODO_B", 19, 94,
         QStringLiteral("12")},
        {"dez itens: texto do corpo na 35", LayoutNurvesta(),
         [] { Nota n; n.itens = 10; n.corpo = "TEXTO DO CORPO"; return n; }(), "", 35, 11, QStringLiteral("TEXTO DO CORPO")},
        {"Norte, cobranca CO, empresa 2: vencimentos na 55", LayoutNurvestaNorte(),
         [] { Nota n; n.empresa = 2; n.titulos = 2; n.cobrancaCO = true; return n; }(), "", 55, 1,
         QStringLiteral("Venc. 31/01/2027  02/03/2027  ")},
        {"Norte, cobranca CO, sem declaracao: vencimentos na 57", LayoutNurvestaNorte(),
         [] { Nota n; n.categoria = 210; n.titulos = 1; n.cobrancaCO = true; return n; }(), "", 57, 1,
         QStringLiteral("Venc. 31/01/2027  ")},
        {"Quelmar 12 itens e frete: a linha do frete", LayoutQuelmar(),
         [] { Nota n; n.itens = 12; n.frete = 45.8; return n; }(), "", 35, 11,
         QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,80")},
        {"Quelmar pessoa E: CNPJ zerado", LayoutQuelmar(), [] { Nota n; n.cliente = 4603; return n; }(), "", 12, 96,
         QStringLiteral("00.000.000/0000-00")},
        {"Quelmar pessoa E: ISENTO", LayoutQuelmar(), [] { Nota n; n.cliente = 4603; return n; }(), "", 16, 96,
         QStringLiteral("ISENTO")},
        {"Quelmar SUFRAMA vencida na vespera: aliquota", LayoutQuelmar(), [] { Nota n; n.cliente = 4604; return n; }(), "", 22,
         145, QStringLiteral("12,0")},
        {"Quelmar SUFRAMA valida: sem aliquota", LayoutQuelmar(),
         [] { Nota n; n.cliente = 4604; n.dataEmissao = "2026-12-14"; return n; }(), "", 22, 145, QString()},
        {"Quelmar pessoa J: CNPJ", LayoutQuelmar(), Nota(), "", 12, 96, QStringLiteral("11.222.333/0001-81")},
        {"Nurvesta CNPJ gravado com pontuacao: a mascara dos digitos", LayoutNurvesta(),
         [] { Nota n; n.cliente = 4605; return n; }(), "", 11, 62, QStringLiteral("11.222.333/0002-62")},
        {"Nurvesta pessoa F: CPF", LayoutNurvesta(), [] { Nota n; n.cliente = 4602; return n; }(), "", 11, 62,
         QStringLiteral("123.456.789-01")},
        {"Nurvesta CNPJ da transportadora de 14: mascara", LayoutNurvesta(), Nota(), "", 46, 75,
         QStringLiteral("44.555.666/0001-72")},
        {"Nurvesta CNPJ da transportadora de 13: como gravado", LayoutNurvesta(),
         [] { Nota n; n.cgcTransportadora = "4455566600017"; return n; }(), "", 46, 75, QStringLiteral("4455566600017")},
    };
    int seq = 4620;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n = c.nota;
        n.seq = seq++;
        n.numero = 6000 + n.seq;
        criaNota(n);
        executaSql(std::string("UPDATE velmo.config_velmo SET calculo_faturamento = NULLIF('") + c.config + "', '')");
        // The screen gives the item query its design text before each print.
        tela->Q_Item_Nota->SetSql(QString::fromUtf8(invoicing::Q_Item_Nota_SQL));
        if (c.layout.dialogo == printing::DialogoAbertura::PrintDialog1) confirmaImpressao(script);
        else confirmaSetup(script);
        imprime(c.layout, {n.seq});
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(mnsTexto(impressora(c.layout), 1, c.linha, c.coluna).trimmed().toStdString(),
                  c.esperado.trimmed().toStdString())
            << impressora(c.layout)->Dump().toStdString();
    }
}

// Quelmar: 13 items and freight make 14 body rows: the message, the run stops, and the note and
// its titles stay as they were; the sheet so far is sent.
TEST_F(MotorNotaSaida, QuelmarAlemDoLimiteAvisaParaENaoGravaNada) {
    Nota n;
    n.itens = 13;
    n.frete = 10;
    n.titulos = 2;
    criaNota(n);
    Nota outra;
    outra.seq = 4602;
    outra.numero = 5001;
    criaNota(outra);
    confirmaSetup(script);
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(printing::kMensagemLimiteItens), platform::ui::mbOK);
    EXPECT_THROW(imprime(LayoutQuelmar(), {4601, 4602}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT situacao || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "G5000");
    EXPECT_EQ(valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4602"), "G");
    EXPECT_EQ(valor("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) FROM velmo_fin.titulo_receber"),
              "5000-1,5000-2");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_sequencia"), "0");
    EXPECT_FALSE(tela->RDprint->Aberto());
    ASSERT_EQ(tela->RDprint->Paginas().size(), 1u);
    EXPECT_FALSE(mnsLinha(tela->RDprint, 1, 34).isEmpty());  // the thirteenth item
}

// Nurvesta has no row limit, but a body that reaches the totals would overprint them: 13 items
// put the body text on line 37, and five lines of it reach line 41.
TEST_F(MotorNotaSaida, NurvestaCorpoQueAlcancaOsTotaisERecusado) {
    Nota n;
    n.itens = 13;
    n.corpo = "PRIMEIRA PARTE DO TEXTO DO CORPO DA NOTA FISCAL QUE O CLIENTE PEDIU "
              "SEGUNDA PARTE DO TEXTO DO CORPO DA NOTA FISCAL QUE O CLIENTE PEDIU "
              "TERCEIRA PARTE DO TEXTO DO CORPO DA NOTA FISCAL QUE O CLIENTE PEDIU "
              "QUARTA PARTE DO TEXTO DO CORPO DA NOTA FISCAL QUE O CLIENTE PEDIU "
              "QUINTA PARTE DO TEXTO DO CORPO";
    criaNota(n);
    confirmaImpressao(script);
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(printing::kMensagemLimiteItens), platform::ui::mbOK);
    EXPECT_THROW(imprime(LayoutNurvesta(), {4601}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "G");
}

// Numbering from the note-number table: the skip of six zeros, the form's six digits, and the
// run's numbers when the screen gives the first one.
TEST_F(MotorNotaSaida, NumeracaoDoFormulario) {
    criaNota(Nota());
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia VALUES (1, 999999)");
    confirmaImpressao(script);
    imprime(LayoutNurvesta(), {4601});
    EXPECT_EQ(mnsTexto(tela->RDprint4, 1, 3, 86), QStringLiteral("000001"));
    EXPECT_EQ(mnsTexto(tela->RDprint4, 1, 62, 86), QStringLiteral("000001"));
    EXPECT_EQ(valor("SELECT nota_saida || situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "1000001I");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "1000001");

    for (int s : {4602, 4603, 4604}) {
        Nota n;
        n.seq = s;
        n.numero = s;
        criaNota(n);
    }
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 800;
    for (int i = 0; i < 3; ++i) confirmaSetup(script);
    imprime(LayoutQuelmar(), {4602, 4603, 4604});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT string_agg(nota_saida::text, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"
                    " WHERE sequencial_nota_saida > 4601"),
              "800,801,802");
    EXPECT_EQ(tela->numero_nota_inicial, 803);
}

// A printed note reprinted by a member that checks the state carries its stored number, and
// nothing is written.
TEST_F(MotorNotaSaida, ReimpressaoDeNotaImpressaMostraONumeroGravado) {
    Nota n;
    n.situacao = "I";
    n.numero = 4321;
    criaNota(n);
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia VALUES (1, 9000)");
    confirmaSetup(script);
    imprime(LayoutQuelmar(), {4601});
    EXPECT_EQ(mnsTexto(tela->RDprint, 1, 4, 128), QStringLiteral("004321"));
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia"), "9000");
    EXPECT_EQ(valor("SELECT nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "4321");
}

// Freight: printed where the company prints it or the freight row is of type 1.
TEST_F(MotorNotaSaida, FreteConformeARegra) {
    const struct {
        const char* caso;
        int imprimeFrete;         // the session company's imprime_frete_nota
        const char* tipoProduto;  // C: freight row type 1, F: type 2
        const char* esperado;
    } casos[] = {
        {"nao imprime, frete tipo 2", 0, "F", "0,00"},
        {"nao imprime, frete tipo 1", 0, "C", "45,80"},
        {"imprime, frete tipo 2", 1, "F", "45,80"},
    };
    executaSql("INSERT INTO velmo_ven.preco_frete VALUES (1, 4601, 1, 1), (1, 4601, 2, 1)");
    int seq = 4640;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql(std::string("UPDATE velmo_ven.produto SET tipo_frete = '") + c.tipoProduto + "';" +
                   "UPDATE velmo_ven.parametros SET imprime_frete_nota = " + std::to_string(c.imprimeFrete) +
                   " WHERE codigo_empresa = 1");
        Nota n;
        n.seq = seq;
        n.numero = seq++;
        n.frete = 45.8;
        criaNota(n);
        confirmaImpressao(script);
        imprime(LayoutNurvesta(), {n.seq});
        EXPECT_EQ(mnsTexto(tela->RDprint4, 1, 43, 8).toStdString(), c.esperado);
    }
}

// The lock of the note-number table lasts until the note's marking commits: a second station
// numbering the same company waits for it, then draws the next number.
TEST_F(MotorNotaSaida, OutraEstacaoEsperaANotaSerGravada) {
    criaNota(Nota());
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia VALUES (1, 700)");
    PGconn* outra = PQconnectdb(sessao().c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    bool esperou = false;
    tela->Q_Item_Nota->AfterOpen = [&](platform::db::DataSet&) {
        if (esperou) return;
        ASSERT_EQ(PQsendQuery(outra, "SELECT velmo_mat.proximo_numero_nota(1, NULL, NULL, 1, true, false)"), 1);
        QThread::msleep(300);
        PQconsumeInput(outra);
        esperou = PQisBusy(outra) == 1;
    };
    confirmaImpressao(script);
    imprime(LayoutNurvesta(), {4601});
    EXPECT_TRUE(esperou);
    PGresult* r = PQgetResult(outra);
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "702");  // the note took 701
    PQclear(r);
    while ((r = PQgetResult(outra))) PQclear(r);
    PQfinish(outra);
}

// While a Quelmar preview is shown nothing of the note is stored and nobody waits for it.
TEST_F(MotorNotaSaida, QuelmarVisualizadoNaoGravaNemPrendeANumeracao) {
    Nota n;
    n.titulos = 1;
    criaNota(n);
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia VALUES (1, 700)");
    std::string numeroDaOutra;
    confirmaSetup(script, true);
    script.ExpectModal(QStringLiteral("PreviewImpressora"), [&](platform::ui::Form& f) {
        PGconn* outra = PQconnectdb((sessao() + " options='-c lock_timeout=2000'").c_str());
        PGresult* r = PQexec(outra, "SELECT velmo_mat.proximo_numero_nota(1, NULL, NULL, 1, true, false)");
        numeroDaOutra = PQresultStatus(r) == PGRES_TUPLES_OK ? PQgetvalue(r, 0, 0) : PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(outra);
        static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Sair->Press();
    });
    imprime(LayoutQuelmar(), {4601});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(numeroDaOutra, "701");
    EXPECT_EQ(mnsTexto(tela->RDprint, 1, 4, 128), QStringLiteral("000701"));
    EXPECT_EQ(tela->RDprint->OpcoesPreview.BotaoImprimir, platform::print::EstadoBotao::Inativo);
    EXPECT_EQ(valor("SELECT situacao || nota_saida FROM velmo_mat.nota_saida"), "G5000");
    EXPECT_EQ(valor("SELECT numero_titulo FROM velmo_fin.titulo_receber"), "5000-1");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia"), "700");
}

// Both channels are read, bound; nothing selected prints nothing; what the engine cannot work
// with is refused with a clear message.
TEST_F(MotorNotaSaida, CanaisDeSelecaoEEntradasRecusadas) {
    criaNota(Nota());
    Nota daLista;
    daLista.seq = 4602;
    daLista.numero = 5001;
    criaNota(daLista);
    tela->clausula_in = QStringLiteral("4602");
    confirmaImpressao(script);
    imprime(LayoutNurvesta(), {4601});
    EXPECT_EQ(tela->RDprint4->Paginas().size(), 2u);

    tela->clausula_in.clear();
    confirmaImpressao(script);
    imprime(LayoutNurvesta(), {});
    EXPECT_TRUE(tela->RDprint4->Paginas().empty());
    EXPECT_FALSE(tela->RDprint4->Aberto());

    tela->clausula_in = QStringLiteral("4602) OR (1=1");
    confirmaImpressao(script);
    try {
        imprime(LayoutNurvesta(), {});
        ADD_FAILURE() << "a list that is not of keys was accepted";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A lista de notas a imprimir é inválida: \"4602) OR (1=1\"."));
    }
    EXPECT_FALSE(tela->RDprint4->Aberto());

    platform::ui::GlobalForm<invoicing::TF_Nota_Faturada> vazia;
    try {
        printing::ImpressaoNotaSaidaNurvesta(&vazia);
        ADD_FAILURE() << "an empty screen variable was accepted";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A tela de notas faturadas não está aberta: não há notas para imprimir."));
    }
    EXPECT_TRUE(script.Done());
}

// The dispatch of the invoiced-notes screen: a configured name with blanks resolves; another
// letter case or a routine of another kind gets the site's message; a database error inside
// the routine passes on to the error form, after the job was closed.
TEST_F(MotorNotaSaida, DespachoPeloNomeConfigurado) {
    velmo::RegistraRotinasImpressao(kMnsRotinas, std::size(kMnsRotinas));
    criaNota(Nota());
    const QString mensagem = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");
    confirmaImpressao(script);
    EXPECT_TRUE(velmo::ImprimeOuAvisa(mensagem, [&] { imprimePorNome("  ex_impressao_nota_saida_nurvesta ", {4601}); }));
    EXPECT_EQ(tela->RDprint4->Paginas().size(), 1u);
    for (const char* nome : {"EX_IMPRESSAO_NOTA_SAIDA_NURVESTA", "ex_impressao_boleto_weskal"}) {
        SCOPED_TRACE(nome);
        script.Expect(QStringLiteral("MessageDlg"), mensagem, platform::ui::mbOK);
        EXPECT_FALSE(velmo::ImprimeOuAvisa(mensagem, [&] { imprimePorNome(nome, {4601}); }));
    }
    tela->sql_impressao = QStringLiteral("SELECT nota_saida.coluna_que_nao_existe FROM velmo_mat.nota_saida WHERE true");
    confirmaImpressao(script);
    EXPECT_THROW(velmo::ImprimeOuAvisa(mensagem, [&] { imprimePorNome("ex_impressao_nota_saida_nurvesta", {4601}); }),
                 platform::db::DbError);
    EXPECT_FALSE(tela->RDprint4->Aberto());
    EXPECT_TRUE(script.Done());
}

// The engine's option for the members that print each note on the port of its invoicing type.
TEST_F(MotorNotaSaida, PortaPeloTipoDeFaturamento) {
    printing::LayoutNotaSaida layout = LayoutNurvesta();
    layout.portaPorTipoFaturamento = true;
    executaSql("INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES"
               " (99, 'REMESSA', '1', 'NS'), (150, 'AVULSA', '1', 'NA');"
               "INSERT INTO velmo_ven.tipo_faturamento VALUES (3, 'NORMAL', 'LPT3'), (4, 'REMESSA', 'LPT4'), (5, 'AVULSA', 'LPT5')");
    const struct {
        const char* especie;
        int categoria;
        const char* porta;
    } casos[] = {{"NF", 209, "LPT3"}, {"NS", 99, "LPT4"}, {"NA", 150, "LPT5"}, {"NS", 150, "LPT3"}};
    int seq = 4650;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porta);
        Nota n;
        n.seq = n.numero = seq++;
        n.categoria = c.categoria;
        criaNota(n);
        executaSql("UPDATE velmo_mat.nota_saida SET especie = '" + std::string(c.especie) +
                   "' WHERE sequencial_nota_saida = " + std::to_string(n.seq));
        confirmaImpressao(script);
        QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), pasta.filePath(QStringLiteral("epson.prn")));
        imprime(layout, {n.seq});
        EXPECT_EQ(tela->RDprint4->PortaComunicacao.toStdString(), c.porta);
    }
    // No port for the type: the warning, and the run stops before the note.
    executaSql("DELETE FROM velmo_ven.tipo_faturamento WHERE id_tipo_faturamento = 3");
    Nota n;
    n.seq = n.numero = seq;
    criaNota(n);
    confirmaImpressao(script);
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(printing::kMensagemSemPorta), platform::ui::mbOK);
    EXPECT_THROW(imprime(layout, {n.seq}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(n.seq)), "G");
    EXPECT_FALSE(tela->RDprint4->Aberto());
}

// The opening dialogs: Nurvesta's print dialog not confirmed prints and writes nothing;
// NurvestaNorte's setup cancelled stops before the first note; Quelmar's setup is asked for each
// note and its cancel does not stop the run.
TEST_F(MotorNotaSaida, DialogosDeAbertura) {
    criaNota(Nota());
    Nota outra;
    outra.seq = 4602;
    outra.numero = 5001;
    criaNota(outra);
    script.Expect(QStringLiteral("PrintDialog"), {}, false);
    imprime(LayoutNurvesta(), {4601, 4602});
    EXPECT_TRUE(tela->RDprint4->Paginas().empty());

    script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
        static_cast<platform::print::SetupImpressoraMatricial&>(f).B_Cancelar->Press();
    });
    EXPECT_THROW(imprime(LayoutNurvestaNorte(), {4601, 4602}), rtl::EAbort);
    EXPECT_TRUE(tela->RDprint->Paginas().empty());
    EXPECT_EQ(valor("SELECT string_agg(situacao, '' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"), "GG");

    for (int i = 0; i < 2; ++i)
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
            static_cast<platform::print::SetupImpressoraMatricial&>(f).B_Cancelar->Press();
        });
    imprime(LayoutQuelmar(), {4601, 4602});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT string_agg(situacao, '' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"), "II");
}

// A job the print system refuses leaves every note's number and mark as they were and the clerk
// reads why; the same job taken numbers and marks them. One job for the run (Nurvesta) and one a
// note (Quelmar). "Print to file" in the print dialog writes the PDF and marks as a print does.
TEST_F(MotorNotaSaida, TrabalhoRecusadoNaoNumeraNemMarca) {
    criaNota(Nota());
    Nota outra;
    outra.seq = 4602;
    outra.numero = 5001;
    criaNota(outra);
    fakes::FakeCups cups;
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), QStringLiteral("EPSON_FX"));
    const auto estado = [this] {
        return valor("SELECT string_agg(situacao || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida") +
               "/" + valor("SELECT count(*) FROM velmo_mat.nota_saida_sequencia");
    };
    const std::string antes = estado();
    EXPECT_EQ(antes, "G5000,G5001/0");
    const QString recusa = QStringLiteral("A fila de impressão \"EPSON_FX\" não aceitou o trabalho: a fila não está aceitando "
                                          "trabalhos (fila parada).");
    cups.Recusa("fila parada");
    confirmaImpressao(script);
    try {
        imprime(LayoutNurvesta(), {4601, 4602});
        ADD_FAILURE() << "a refused job must raise";
    } catch (const platform::print::ErroImpressao& e) {
        EXPECT_EQ(e.message(), recusa);
    }
    EXPECT_EQ(estado(), antes);
    confirmaSetup(script);
    EXPECT_THROW(imprime(LayoutQuelmar(), {4601, 4602}), platform::print::ErroImpressao);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(tela->numero_nota_inicial, 0);

    cups.Aceita();
    confirmaImpressao(script);
    imprime(LayoutNurvesta(), {4601});
    EXPECT_EQ(valor("SELECT situacao || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "I1");
    EXPECT_EQ(cups.Pedidos().size(), 3u);

    const QString pdf = pasta.filePath(QStringLiteral("notas.pdf"));
    tela->PrintDialog1.Printer().setOutputFormat(QPrinter::PdfFormat);
    tela->PrintDialog1.Printer().setOutputFileName(pdf);
    confirmaImpressao(script);
    imprime(LayoutNurvesta(), {4602});
    EXPECT_TRUE(script.Done());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_EQ(cups.Pedidos().size(), 3u);
    EXPECT_EQ(valor("SELECT situacao || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4602"), "I2");
}
