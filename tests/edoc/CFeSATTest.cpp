// The CF-e SAT coupon operations of both panels (send, resend, cancellation) on a clone of the
// demo (they commit) with the coupons of sat_cupons.sql, against the fake station's SAT on
// 127.0.0.1: the ribbon, the coupon's states as they pass (a trigger of the clone records them),
// what the SAT was asked, and the coupon assembly's look-ups.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/FakeServidorEdoc.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace cfe_sat {

using edoc::TeDocNFCe;
using edoc::TF_eDoc;
using edoc::TF_eDoc_Nativo;
using edoc::TFormaEmissao;
using edoc::TOrigemEnvio_Log;
using edoc::TTipoConexao;
using edoc::TTipoEnvioNFCe;
using fakes::FakeServidorEdoc;
using platform::ui::Memo;

constexpr long long kCupomSat = 960001, kCupomAnonimo = 960002;
const TFormaEmissao kFormaNormal{1, QStringLiteral("Normal"), QString()};
const char kSatEnvia[] = "/VoruzizEROVad/nfce/envia";
const char kSatConsulta[] = "/VoruzizEROVad/nfce/consultaoffline";
const char kSatCancela[] = "/VoruzizEROVad/nfce/cancela";
const QString kTracoFita = QStringLiteral("   ----------------------------------------");
const QColor kVerdeFita(0, 128, 0), kVermelhoFita(255, 0, 0);

QStringList linhasFita(const Memo& m) {
    QStringList out;
    for (QTextBlock b = m.document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

// The colour and weight of the ribbon's line that holds the text.
QTextCharFormat formatoLinha(const Memo& m, const QString& texto) {
    for (QTextBlock b = m.document()->begin(); b.isValid(); b = b.next())
        if (b.text().contains(texto)) return b.begin().fragment().charFormat();
    return {};
}

// A query answer of the station's SAT for a coupon in the state ("06000", "07000").
std::string consultaSat(const std::string& chave, const std::string& status) {
    return chave + "|CFe" + chave + "|" + status + "|Emitido|2026-12-19|10:20:30|501|0.00||Consultado";
}

class CFeSAT : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        ASSERT_TRUE(tmp_.isValid());
        tmpAntes_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp_.path().toUtf8());
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/sat_cupons.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        adminSql("UPDATE velmo_pdv.pdv SET sat_porta = '" + std::to_string(servidor.porta()) + "' WHERE sequencial_pdv = 961;"
                 "UPDATE velmo_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = '1', edoc_grupo = 'LOJA', edoc_usuario = 'caixa', "
                 "edoc_senha = 'outra', edoc_delimitador = '|' WHERE codigo_empresa = 1;"
                 "UPDATE velmo_pdv.cupom SET criacao_data = TIMESTAMP '2026-12-19 10:00:00' WHERE sequencial_pdv = 961;"
                 // Every state a coupon passes through, in order.
                 "CREATE TABLE public.historico_cfe_sat (n serial, id_cupom numeric, situacao varchar);"
                 "CREATE FUNCTION public.registra_cfe_sat() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                 "  INSERT INTO public.historico_cfe_sat (id_cupom, situacao) VALUES (NEW.id_cupom, NEW.situacao); RETURN NEW; END $$;"
                 "CREATE TRIGGER historico_cfe_sat AFTER UPDATE OF situacao ON velmo_pdv.cupom FOR EACH ROW "
                 "WHEN (OLD.situacao IS DISTINCT FROM NEW.situacao) EXECUTE FUNCTION public.registra_cfe_sat();"
                 "GRANT ALL ON public.historico_cfe_sat, public.historico_cfe_sat_n_seq TO PUBLIC;");
        qputenv("VELMO_SAT_CNPJ", "45.678.912/0001-55");
        qputenv("VELMO_SAT_GRUPO", "LOJA");
        qputenv("VELMO_SAT_USUARIO", "caixa");
        qputenv("VELMO_SAT_SENHA", "s3nh@ forte");
        reiniciaSat();
        pdv.setHandle(conn);
        lancadorAntes_ = platform::os::launcher();
        platform::os::launcher() = [this](const QString& programa, const QStringList& args) {
            impressos << programa + u' ' + args.join(u' ');
            return true;
        };
    }
    void TearDown() override {
        platform::os::launcher() = lancadorAntes_;
        for (platform::ui::Form* p : paineis_) p->Free();
        pdv.close();
        for (const char* v : {"VELMO_SAT_CNPJ", "VELMO_SAT_GRUPO", "VELMO_SAT_USUARIO", "VELMO_SAT_SENHA"}) qunsetenv(v);
        qputenv("TMPDIR", tmpAntes_);
        BibliotecaClonada::TearDown();
    }
    template <class P = TF_eDoc>
    TeDocNFCe& painel(qint64 estacao = 961) {
        P* p = platform::ui::Form::Create<P>(nullptr);
        paineis_.push_back(p);
        p->NFCe.conectarPDV(pdv);
        p->NFCe.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, estacao, TOrigemEnvio_Log::oePDV);
        return p->NFCe;
    }
    QString coluna(const char* nome, long long id) {
        return platform::db::Sql(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_pdv.cupom WHERE id_cupom = CAST(:ID AS numeric)")
                                     .arg(QLatin1String(nome)),
                                 {{QStringLiteral("ID"), id}}, pdv.databaseName())
            .Value()
            .toString();
    }
    // The states the coupon passed through since the test's start.
    QString historico(long long id) {
        return platform::db::Sql(QStringLiteral("SELECT COALESCE(string_agg(COALESCE(situacao, '-'), '>' ORDER BY n), '') "
                                                "FROM public.historico_cfe_sat WHERE id_cupom = CAST(:ID AS numeric)"),
                                 {{QStringLiteral("ID"), id}}, pdv.databaseName())
            .Value()
            .toString();
    }
    std::vector<FakeServidorEdoc::Pedido> pedidosSat(const std::string& caminho) {
        std::vector<FakeServidorEdoc::Pedido> r;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho) r.push_back(p);
        return r;
    }
    // The station's stand-in as the demo runs it: the SAT's paths beside the coupons' own.
    void reiniciaSat() {
        servidor.sat();
        servidor.cupons();
    }
    void responde(const char* metodo, const char* caminho, std::string corpo) {
        servidor.caminho(metodo, caminho, [corpo](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, corpo}; });
    }
    // A value as another session sees it: what was committed.
    std::string comprometido(const std::string& sql) {
        PGresult* r = PQexec(admin, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 ? PQgetvalue(r, 0, 0) : "?";
        PQclear(r);
        return v;
    }
    // The coupon stored as in `situacao`, its history emptied.
    void cupomEm(long long id, const char* situacao) {
        adminSql(std::string("UPDATE velmo_pdv.cupom SET situacao = '") + situacao +
                 "', cancelamento_data = NULL, cancelamento_motivo = NULL, cancelamento_user = NULL WHERE id_cupom = " + std::to_string(id) +
                 "; DELETE FROM public.historico_cfe_sat;");
    }

    platform::db::Database pdv{QStringLiteral("PDV_CFE_SAT")};
    FakeServidorEdoc servidor{{"45678912000155", "LOJA", "caixa", "s3nh@ forte"}};
    std::vector<platform::ui::Form*> paineis_;
    Memo fita{nullptr, QStringLiteral("mmFita")};
    QStringList impressos;
    QTemporaryDir tmp_;
    QByteArray tmpAntes_;
    platform::os::Launcher lancadorAntes_;
};

TEST_F(CFeSAT, ASendMarksTheCouponWritesTheElevenRibbonLinesAndKeepsWhatTheSATStored) {
    TeDocNFCe& n = painel();
    cupomEm(kCupomSat, "D");
    const TRetornoManager r = n.EnviarCFeSAT(kCupomSat, &fita, kFormaNormal, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    const QStringList esperadas{QStringLiteral("   "),
                                kTracoFita,
                                QStringLiteral("   Início do Envio da CFe ao SAT"),
                                QStringLiteral("    "),
                                QStringLiteral("      Enviando arquivo..."),
                                QStringLiteral("      Aguardando retorno do SAT..."),
                                QStringLiteral("      Processando retorno do SAT..."),
                                QStringLiteral("      Autorizado o uso da CFe"),
                                QStringLiteral("    "),
                                QStringLiteral("   Término do Envio da CFe ao SAT"),
                                kTracoFita};
    EXPECT_EQ(linhasFita(fita), esperadas);
    const QTextCharFormat autorizado = formatoLinha(fita, QStringLiteral("Autorizado o uso da CFe"));
    EXPECT_EQ(autorizado.foreground().color(), kVerdeFita);
    EXPECT_EQ(autorizado.fontWeight(), QFont::Bold);
    EXPECT_EQ(formatoLinha(fita, QStringLiteral("Término do Envio")).fontWeight(), QFont::Normal);
    // "P" committed before the SAT was asked, then the SAT's "A" with its key; the text went out.
    EXPECT_EQ(historico(kCupomSat), QStringLiteral("P>A"));
    ASSERT_EQ(pedidosSat(kSatEnvia).size(), 1u);
    ASSERT_EQ(servidor.cuponsSat().size(), 1u);
    EXPECT_EQ(coluna("chave_acesso", kCupomSat), QString::fromStdString(servidor.cuponsSat()[0].chave));
    EXPECT_FALSE(pdv.inTransaction());

    // The in-process panel's send is the same send; without a ribbon the lines go to the log only.
    TeDocNFCe& nativo = painel<TF_eDoc_Nativo>();
    cupomEm(kCupomAnonimo, "D");
    EXPECT_EQ(nativo.EnviarCFeSAT(kCupomAnonimo, nullptr, kFormaNormal, TTipoEnvioNFCe::TeCFE).situacao, QStringLiteral("A"));
    EXPECT_EQ(historico(kCupomAnonimo), QStringLiteral("P>A"));
    EXPECT_EQ(pedidosSat(kSatEnvia).size(), 2u);
    EXPECT_EQ(coluna("log_operacao_envio", kCupomAnonimo), QStringLiteral("----------------------------------------"));
}

TEST_F(CFeSAT, ARefusedOrFailedSendIsARedLineAndTheAnswerNeverAnError) {
    const struct {
        const char* nome;
        std::string envio;  // the SAT's answer to the upload
        const char* texto;  // what the red line and the answer's text hold
    } casos[] = {
        {"recusado", "0|3526121111111111111159000100000000000096000|06010|Rejeição: código de ativação inválido",
         "Problema ao Enviar CFe ao SAT: 0|"},
        {"exceção", "EXCEPTION|EspdSATException|SAT desconectado", "SAT desconectado"},
    };
    TeDocNFCe& n = painel();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        cupomEm(kCupomSat, "D");
        fita.clear();
        responde("POST", kSatEnvia, c.envio);
        TRetornoManager r;
        ASSERT_NO_THROW(r = n.EnviarCFeSAT(kCupomSat, &fita, kFormaNormal, TTipoEnvioNFCe::TeCFE));
        EXPECT_TRUE(r.situacao.isEmpty());
        EXPECT_TRUE(r.descricaoRetorno.startsWith(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT.")));
        EXPECT_TRUE(r.descricaoRetorno.contains(QString::fromUtf8(c.texto))) << r.descricaoRetorno.toStdString();
        // The error's own line breaks stay in the ribbon.
        const QStringList l = linhasFita(fita);
        ASSERT_GE(l.size(), 9);
        EXPECT_EQ(l[4], QStringLiteral("      Enviando arquivo..."));
        EXPECT_TRUE(l.mid(5, l.size() - 8).join(u'\n').contains(QString::fromUtf8(c.texto))) << l.join(u'\n').toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("      Aguardando retorno do SAT...")));
        EXPECT_EQ(formatoLinha(fita, QString::fromUtf8(c.texto)).foreground().color(), kVermelhoFita);
        EXPECT_EQ(l.mid(l.size() - 3), (QStringList{QStringLiteral("    "), QStringLiteral("   Término do Envio da CFe ao SAT"), kTracoFita}));
        // The SAT stored nothing: the coupon keeps its processing mark, for a resend.
        EXPECT_EQ(coluna("situacao", kCupomSat), QStringLiteral("P"));
        EXPECT_TRUE(impressos.isEmpty());
    }

    // A panel whose station parameters were never loaded says so in red; nothing goes out.
    auto* semParametros = platform::ui::Form::Create<TF_eDoc>(nullptr);
    paineis_.push_back(semParametros);
    semParametros->NFCe.conectarPDV(pdv);
    servidor.limpa();
    fita.clear();
    const TRetornoManager r = semParametros->NFCe.EnviarCFeSAT(kCupomSat, &fita, kFormaNormal, TTipoEnvioNFCe::TeCFE);
    const QString aviso = QStringLiteral("Os parâmetros de documentos eletrônicos do ponto de venda não foram carregados.");
    EXPECT_EQ(r.descricaoRetorno, aviso);
    EXPECT_TRUE(linhasFita(fita).contains(QStringLiteral("      ") + aviso));
    EXPECT_EQ(formatoLinha(fita, aviso).foreground().color(), kVermelhoFita);
    EXPECT_TRUE(pedidosSat(kSatEnvia).empty());
}

TEST_F(CFeSAT, AResendAsksTheSATFirstAndSendsOnlyWhatItDoesNotKnow) {
    const std::string chave = "35261211111111111111590001000000000000960001";
    const struct {
        const char* nome;
        const char* antes;
        std::string consulta;  // empty: the fake's own (the coupon unknown)
        bool resultado;
        size_t envios;
        const char* historico;
        const char* depois;
    } casos[] = {
        {"desconhecido em processamento", "P", "", true, 1, "D>P>A", "A"},
        {"desconhecido e autorizado", "A", "", true, 1, "P>A", "A"},
        {"cancelado no SAT, autorizado aqui", "A", consultaSat(chave, "07000"), true, 0, "C", "C"},
        {"autorizado no SAT, em processamento aqui", "P", consultaSat(chave, "06000"), true, 0, "A", "A"},
    };
    TeDocNFCe& n = painel();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        cupomEm(kCupomSat, c.antes);
        servidor.limpa();
        servidor.esqueceCuponsSat();
        reiniciaSat();
        if (!c.consulta.empty()) responde("GET", kSatConsulta, c.consulta);
        fita.clear();
        EXPECT_EQ(n.ReenviarCFe(kCupomSat, &fita, kFormaNormal, QStringLiteral("MARIA"), TTipoEnvioNFCe::teNFCE), c.resultado);
        EXPECT_EQ(pedidosSat(kSatEnvia).size(), c.envios);
        EXPECT_EQ(historico(kCupomSat), QString::fromLatin1(c.historico));
        EXPECT_EQ(coluna("situacao", kCupomSat), QString::fromLatin1(c.depois));
        const QStringList l = linhasFita(fita);
        if (c.envios == 0) {
            // The list read afresh.
            EXPECT_EQ(n.Q_NFCe->FieldByName(QStringLiteral("SITUACAO")).AsString(), QString::fromLatin1(c.depois));
            ASSERT_EQ(l.size(), 2);
            EXPECT_EQ(l[0], QStringLiteral("   Atualização realizada!"));
            EXPECT_EQ(l[1], c.depois == std::string("C") ? QStringLiteral("   Cancelamento Homologado pelo SAT.")
                                                         : QStringLiteral("   Autorizado o uso da CFe pelo SAT."));
        } else {
            EXPECT_TRUE(l.contains(QStringLiteral("   Início do Envio da CFe ao SAT")));
        }
    }

    // A send the SAT refuses gives false and leaves what the SAT stored (nothing: "P").
    cupomEm(kCupomSat, "P");
    servidor.limpa();
    servidor.esqueceCuponsSat();
    reiniciaSat();
    responde("POST", kSatEnvia, "0|" + chave + "|06010|Rejeição");
    EXPECT_FALSE(n.ReenviarCFe(kCupomSat, &fita, kFormaNormal, QStringLiteral("MARIA"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(historico(kCupomSat), QStringLiteral("D>P"));

    // Any other failure of the query reaches the caller, nothing sent.
    cupomEm(kCupomSat, "P");
    servidor.limpa();
    reiniciaSat();
    responde("GET", kSatConsulta, "EXCEPTION|EspdSATException|SAT ocupado");
    try {
        n.ReenviarCFe(kCupomSat, &fita, kFormaNormal, QStringLiteral("MARIA"), TTipoEnvioNFCe::TeCFE);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral(" SAT ocupado"));
    }
    EXPECT_TRUE(pedidosSat(kSatEnvia).empty());
    EXPECT_EQ(historico(kCupomSat), QString());
}

TEST_F(CFeSAT, ACancellationIsKeptOnlyWhenTheSATConfirmsIt) {
    TeDocNFCe& n = painel();
    // An authorised coupon the SAT knows, its key stored.
    cupomEm(kCupomSat, "D");
    ASSERT_EQ(n.EnviarCFeSAT(kCupomSat, nullptr, kFormaNormal, TTipoEnvioNFCe::TeCFE).situacao, QStringLiteral("A"));
    const std::string chave = coluna("chave_acesso", kCupomSat).toStdString();
    const struct {
        const char* nome;
        const char* antes;
        bool fechado;          // the station closed after the coupon's creation
        std::string resposta;  // the SAT's answer, empty: the fake's own
        const char* dialogo;   // the dialog shown, or none
        const char* linha;     // the coloured line, or none
        bool verde;
        size_t pedidos;
        const char* depois;
    } casos[] = {
        {"não autorizado", "D", false, "", "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!", nullptr, false, 0, "D"},
        {"caixa fechado", "A", true, "", "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.",
         "   Fechamento de caixa já realizado.", false, 0, "A"},
        {"recusado", "A", false, "0|07007|Cupom já cancelado", nullptr, "Problema ao Cancelar CFe pelo SAT.", false, 1, "A"},
        {"erro do SAT", "A", false, "EXCEPTION|EspdSATException|SAT desconectado",
         "Ocorreu um erro durante o cancelamento do Cupom!  SAT desconectado", "    SAT desconectado", false, 1, "A"},
        {"cancelado", "A", false, "", nullptr, "   Evento Registrado e Vinculado a CFe!", true, 1, "C"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        cupomEm(kCupomSat, c.antes);
        adminSql("DELETE FROM velmo_pdv.fechamento WHERE sequencial_pdv = 961; INSERT INTO velmo_pdv.fechamento (sequencial_pdv, data_fechamento) "
                 "VALUES (961, TIMESTAMP '" + std::string(c.fechado ? "2026-12-19 18:00:00" : "2026-12-19 08:00:00") + "')");
        servidor.limpa();
        reiniciaSat();
        if (!c.resposta.empty()) responde("POST", kSatCancela, c.resposta);
        fita.clear();
        if (c.dialogo) script.Expect("MessageDlg", QString::fromUtf8(c.dialogo), int(platform::ui::mrOk));
        // The argument's key is not the coupon's: the coupon's own is the one cancelled.
        const auto cancela = [&] {
            n.CancelarCFe(kCupomSat, QStringLiteral("chave de outro cupom"), QStringLiteral("Cliente desistiu da compra"), &fita,
                          QStringLiteral("MARIA"), TTipoEnvioNFCe::TeCFE);
        };
        const bool erro = c.dialogo && std::string(c.antes) == "A";
        if (erro) EXPECT_THROW(cancela(), rtl::EAbort);
        else EXPECT_NO_THROW(cancela());
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(pdv.inTransaction());
        const auto pedidos = pedidosSat(kSatCancela);
        ASSERT_EQ(pedidos.size(), c.pedidos);
        // The request is the form-encoded "chavenota=" + key, whole.
        if (!pedidos.empty()) EXPECT_EQ(pedidos[0].corpo, "chavenota%3D" + chave);
        const bool cancelado = std::string(c.depois) == "C";
        EXPECT_EQ(coluna("situacao", kCupomSat), QString::fromLatin1(c.depois));
        EXPECT_EQ(comprometido("SELECT situacao || '/' || COALESCE(cancelamento_motivo, '-') FROM velmo_pdv.cupom WHERE id_cupom = 960001"),
                  std::string(c.depois) + (cancelado ? "/Cliente desistiu da compra" : "/-"));
        EXPECT_EQ(coluna("cancelamento_motivo", kCupomSat), cancelado ? QStringLiteral("Cliente desistiu da compra") : QString());
        EXPECT_EQ(coluna("cancelamento_user", kCupomSat), cancelado ? QStringLiteral("MARIA") : QString());
        EXPECT_EQ(coluna("cancelamento_data", kCupomSat).isEmpty(), !cancelado);
        const QStringList l = linhasFita(fita);
        ASSERT_GE(l.size(), 3);
        EXPECT_EQ(l[0], kTracoFita);
        EXPECT_EQ(l[1], QStringLiteral("   Cancelando CFe..."));
        EXPECT_EQ(l.last(), kTracoFita);
        if (!c.linha) EXPECT_EQ(l.size(), 3);
        if (c.linha) {
            EXPECT_TRUE(l.mid(2).join(u'\n').contains(QString::fromUtf8(c.linha))) << l.join(u'\n').toStdString();
            const QTextCharFormat f = formatoLinha(fita, QString::fromUtf8(c.linha).trimmed());
            EXPECT_EQ(f.foreground().color(), c.verde ? kVerdeFita : kVermelhoFita);
            EXPECT_EQ(f.fontWeight(), QFont::Bold);
        }
        EXPECT_EQ(formatoLinha(fita, QStringLiteral("----")).fontWeight(), QFont::Normal);
    }
}

TEST_F(CFeSAT, TheDemosCompany3CouponGoesThroughStation1AndIsCancelled) {
    adminSql("UPDATE velmo_pdv.pdv SET sat_porta = '" + std::to_string(servidor.porta()) + "' WHERE sequencial_pdv = 1");
    constexpr long long kDemo = 2150001;
    TeDocNFCe& n = painel(1);
    EXPECT_TRUE(n.ReenviarCFe(kDemo, &fita, kFormaNormal, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE));
    ASSERT_EQ(servidor.cuponsSat().size(), 1u);
    const auto enviado = servidor.cuponsSat()[0];
    EXPECT_EQ(enviado.id, "2150001");
    const QStringList tx2 = QString::fromStdString(enviado.tx2).split(QStringLiteral("\r\n"));
    EXPECT_EQ(tx2.count(QStringLiteral("INCLUIRITEM")), 2);
    EXPECT_EQ(tx2.count(QStringLiteral("INCLUIRPARTE=PAGAMENTO")), 1);
    // Station 1 prints through the server, on its own printer.
    EXPECT_EQ(enviado.impressora, "Térmica Caixa 01");
    EXPECT_EQ(coluna("situacao", kDemo), QStringLiteral("A"));
    // Without a ribbon the lines go to the coupon's log only.
    n.CancelarCFe(kDemo, QString(), QStringLiteral("Cliente desistiu da compra"), nullptr, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(coluna("situacao", kDemo), QStringLiteral("C"));
    EXPECT_EQ(coluna("log_operacao_envio", kDemo), QStringLiteral("----------------------------------------"));
    EXPECT_EQ(servidor.cuponsSat()[0].status, "07000");
}

TEST_F(CFeSAT, TheCouponAssemblyLookUpsAndTheNotTransmittedMark) {
    adminSql("INSERT INTO velmo_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador, cnpj_intermediador, "
             "identificacao_perfil) VALUES (96101, 'Marketplace', 1, '12345678000199', 'loja-frigorifico'), (96102, 'Balcão', 0, NULL, NULL);"
             "UPDATE velmo_pdv.cupom SET sequencial_categoria_pedido = 96101 WHERE id_cupom = 960001;"
             "INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) "
             "VALUES ('2099.001', '1.10', 0, '65', 'H', TIMESTAMP '2027-04-01 00:00:00'),"
             "       ('2099.001', '1.10', 1, '65', 'H', TIMESTAMP '2027-05-02 00:00:00');");
    TeDocNFCe& n = painel();
    EXPECT_EQ(n.retornaCategoriaCupom(kCupomSat), 96101);
    EXPECT_EQ(n.retornaCategoriaCupom(kCupomAnonimo), 0);
    EXPECT_EQ(n.retornaCnpjIntermediadorCategoriaPDV(96101), QStringLiteral("12345678000199"));
    EXPECT_EQ(n.retornaPerfilIntermediadorCategoriaPDV(96101), QStringLiteral("loja-frigorifico"));
    for (qint64 semIntermediador : {96102, 0}) {
        EXPECT_EQ(n.retornaCnpjIntermediadorCategoriaPDV(semIntermediador), QString());
        EXPECT_EQ(n.retornaPerfilIntermediadorCategoriaPDV(semIntermediador), QString());
    }
    // The company's own date before the one of every company; the version as recorded.
    const struct {
        const char *codigo, *versao;
        qint64 empresa;
        QDateTime data;
    } vigencias[] = {
        {"2099.001", "1.10", 1, QDateTime(QDate(2027, 5, 2), QTime(0, 0))},
        {"2099.001", "1.10", 2, QDateTime(QDate(2027, 4, 1), QTime(0, 0))},
        {"2099.001", "1.1", 1, QDateTime()},
        {"2099.002", "1.10", 1, QDateTime()},
    };
    for (const auto& v : vigencias)
        EXPECT_EQ(n.retornaVigenciaNotaTecnicaNFCe(QString::fromLatin1(v.codigo), QStringLiteral("65"), QStringLiteral("H"),
                                                   QString::fromLatin1(v.versao), v.empresa),
                  v.data)
            << v.codigo << " " << v.versao << " " << v.empresa;

    cupomEm(kCupomSat, "P");
    n.setarNFCeNaoTransmitida(kCupomSat);
    EXPECT_EQ(coluna("situacao", kCupomSat), QStringLiteral("B"));
    EXPECT_FALSE(pdv.inTransaction());
}

}  // namespace cfe_sat
