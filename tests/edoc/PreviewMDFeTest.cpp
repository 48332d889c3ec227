// The manifests' PDF preview of both panels: the document-server panel's against the fake server's
// "mdfe/imprime" on 127.0.0.1, the in-process panel's DAMDFE of a manifest authorised by the fake
// authority. What is opened is read back from the merged file; the warnings come after it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDocServidor_MDFe.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_MDFe_Preview.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/PdfTexto.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using fakes::FakeServidorEdoc;

namespace {

QStringList memoPv(QTextDocument* d) {
    QStringList out;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

QString semEspacosPv(QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); }

const QString kNaoImpressosTeste = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

}  // namespace

// ---- the document-server panel ------------------------------------------------------------------

class PreviewMDFeServidor : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        ASSERT_TRUE(dados.isValid());
        qputenv("XDG_DATA_HOME", dados.path().toUtf8());
        ganchosAntes = edoc::GanchosAcoes();
        edoc::RegistraPreviewMDFe();
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        servidor->impressao();
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        salvo = platform::os::launcher();
        platform::os::launcher() = [this](const QString&, const QStringList& args) {
            abertos << args.last();
            return true;
        };
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        platform::os::launcher() = salvo;
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        edoc::GanchosAcoes() = ganchosAntes;
        Application::Instance().OnException = antesErro;
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    void manifesto(long long id, long long numero, const char* situacao, int forma) {
        db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, "
                  "forma_emissao, tipo_emitente, tipo_transportador, emitente_cnpj, veiculo1_placa, chave_acesso, uf_inicio, uf_fim) "
                  "VALUES (:id, 2, :n, '1', TIMESTAMP '2026-12-18 10:00:00', :s, 'F', :f, 2, 1, '23456789000195', 'ABC1D23', "
                  "lpad(CAST(:id AS text), 44, '4'), 'SP', 'PR')",
                  {{"id", id}, {"n", numero}, {"s", QString::fromLatin1(situacao)}, {"f", forma}});
    }
    static QString chavePv(long long id) { return QStringLiteral("%1").arg(id, 44, 10, QLatin1Char('4')); }
    // The preview of the given manifests, all ticked, on the server panel's manifest tab; the
    // warning expected, if any, answered after `noAviso` ran.
    void preview(const QList<long long>& ids, const QString& aviso = {}, std::function<void()> noAviso = {}) {
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, ids);
        referencia = edoc::CreateEDocInterface(2);
        ASSERT_TRUE(edoc::F_eDoc.Assigned());
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            auto& t = static_cast<edoc::TF_eDoc&>(tela);
            if (!aviso.isEmpty()) script.Expect("MessageDlg", aviso, int(mrOk), noAviso);
            t.btnPreview->Click();
            habilitado = t.btnPreview->isEnabled() && t.btnEnvia->isEnabled();
            memo = memoPv(t.RichProgresso->document());
            tela.Close();
        });
        referencia->gerenciarMDFe();
        EXPECT_TRUE(visto);
    }
    int pedidosPdf() {
        int n = 0;
        for (const auto& p : servidor->pedidos()) n += p.caminho.rfind("/VoruzizEROVad/pdf/", 0) == 0;
        return n;
    }
    std::vector<FakeServidorEdoc::Pedido> pedidosImprime() {
        std::vector<FakeServidorEdoc::Pedido> out;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == "/VoruzizEROVad/mdfe/imprime") out.push_back(p);
        return out;
    }

    QTemporaryDir dados;
    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosAcoesServidor ganchosAntes;
    platform::os::Launcher salvo;
    QStringList abertos, erros, memo;
    bool habilitado = false;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Which manifests print, what is merged, and the warning after the merged file is open.
TEST_F(PreviewMDFeServidor, PrintableManifestsAreMergedAndOpenedBeforeTheOthersAreNamed) {
    struct Caso {
        const char* nome;
        const char* situacao2;
        int forma2;
        QStringList impressos;  // keys in the merged file
        QString aviso;          // empty: none
    } casos[] = {
        {"two authorised", "A", 1, {chavePv(2140011), chavePv(2140012)}, {}},
        {"one typed", "D", 1, {chavePv(2140011)},
         QStringLiteral("Os Documentos 5") + kNaoImpressosTeste + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")},
        {"a contingency one in typing", "D", 2, {chavePv(2140011), chavePv(2140012)}, {}},
        {"closed", "E", 1, {chavePv(2140011), chavePv(2140012)}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec("DELETE FROM velmo_fis.mdfe WHERE id_mdfe IN (2140011, 2140012)");
        manifesto(2140011, 4, "A", 1);
        manifesto(2140012, 5, c.situacao2, c.forma2);
        abertos.clear();
        servidor->limpa();
        int abertosNoAviso = -1;
        preview({2140011, 2140012}, c.aviso, [&] { abertosNoAviso = int(abertos.size()); });
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(habilitado);
        ASSERT_EQ(abertos.size(), 1) << memo.join(u'\n').toStdString();
        if (!c.aviso.isEmpty()) EXPECT_EQ(abertosNoAviso, 1);
        EXPECT_TRUE(QFileInfo(abertos[0]).fileName().contains(QRegularExpression(QStringLiteral("^MDFe\\d{14}(-\\d+)?\\.pdf$"))))
            << abertos[0].toStdString();
        const QString texto = testpdf::textoDoPdf(abertos[0]);
        EXPECT_EQ(texto.count(u'\f'), c.impressos.size()) << texto.toStdString();
        qsizetype antes = -1;
        for (const QString& k : c.impressos) {
            const qsizetype em = texto.indexOf(k);
            EXPECT_GT(em, antes) << k.toStdString() << "\n" << texto.toStdString();
            antes = em;
        }
        const auto imprime = pedidosImprime();
        ASSERT_EQ(imprime.size(), size_t(c.impressos.size()));
        for (size_t i = 0; i < imprime.size(); ++i) {
            EXPECT_EQ(imprime[i].parametro("ChaveNota"), c.impressos[qsizetype(i)].toStdString());
            EXPECT_EQ(imprime[i].parametro("Url"), "1");
        }
        referencia.reset();
    }
}

// Nothing printable: the first sentence only; an error answer raises before any download; an
// address off the server is not fetched. Nothing opens, and the buttons are enabled again.
TEST_F(PreviewMDFeServidor, NothingOpensWhenNothingPrintsOrTheServerAnswersAmiss) {
    manifesto(2140021, 7, "D", 1);
    manifesto(2140022, 8, "P", 1);
    preview({2140021, 2140022}, QStringLiteral("Os Documentos 7, 8") + kNaoImpressosTeste);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(pedidosImprime().empty());
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(habilitado);

    struct Caso {
        const char* nome;
        std::function<void(FakeServidorEdoc::RoteiroImpressao&)> roteiro;
        QString linha;
    } casos[] = {
        {"error answer",
         [](FakeServidorEdoc::RoteiroImpressao& r) { r.enderecoPdf[chavePv(2140031).toStdString()] = "EXCEPTION|EspdManMDFeException|MDF-e não encontrado"; },
         QStringLiteral("MDF-e não encontrado")},
        {"another host", [](FakeServidorEdoc::RoteiroImpressao& r) { r.outroHost.insert(chavePv(2140031).toStdString()); },
         QStringLiteral("O servidor de documentos eletrônicos indicou o PDF fora do seu endereço: \"http://localhost:")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec("DELETE FROM velmo_fis.mdfe WHERE id_mdfe = 2140031");
        manifesto(2140031, 9, "A", 1);
        FakeServidorEdoc::RoteiroImpressao r;
        c.roteiro(r);
        servidor->defineRoteiroImpressao(r);
        servidor->limpa();
        abertos.clear();
        preview({2140031});
        EXPECT_EQ(pedidosImprime().size(), 1u);
        EXPECT_EQ(pedidosPdf(), 0);
        EXPECT_TRUE(abertos.isEmpty());
        EXPECT_TRUE(habilitado);
        EXPECT_TRUE(memo.join(u'\n').contains(c.linha)) << memo.join(u'\n').toStdString();
        referencia.reset();
    }
}

// ---- the in-process panel -----------------------------------------------------------------------

namespace {

// Manifest 2140901, a typed copy of the demo's manifest 213004 of company 3, with an XML of its own.
const char kCopiaPv[] = R"SQL(
INSERT INTO velmo_fis.mdfe
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe', 2140901, 'numero_mdfe', 900131, 'arquivo_mdfe', '<marca/>',
        'chave_acesso', lpad('2140901', 44, '3')))).*
  FROM velmo_fis.mdfe m WHERE m.id_mdfe = 213004;
)SQL";

}  // namespace

class PreviewMDFeNativo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        ASSERT_TRUE(dados.isValid());
        qputenv("XDG_DATA_HOME", dados.path().toUtf8());
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        adminSql(kCopiaPv);
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = 3",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}});
        ganchos = edoc::Ganchos();
        ganchosAcoes = edoc::GanchosAcoes();
        edoc::RegistraEDocNativo();
        edoc::RegistraMDFeNativo();
        edoc::RegistraPreviewMDFe();
        salvo = platform::os::launcher();
        platform::os::launcher() = [this](const QString&, const QStringList& args) {
            abertos << args.last();
            return true;
        };
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        platform::os::launcher() = salvo;
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        edoc::GanchosAcoes() = ganchosAcoes;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // The panel on 213004 and its copy; 213004 is sent (and authorised) first. Or on other
    // manifests, nothing sent.
    void naTela(const std::function<void(edoc::TF_eDoc_Nativo&)>& tela, const QList<long long>& outros = {}) {
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, outros.isEmpty() ? QList<long long>{213004, 2140901} : outros);
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
            if (outros.isEmpty()) {
                marca(p, {213004});
                p.btnEnvia->Press();
                ASSERT_EQ(coluna(213004, "situacao"), "A") << memoPv(p.RichProgresso->document()).join(u'\n').toStdString();
            }
            tela(p);
            p.Close();
        });
        referencia = edoc::CreateEDocInterface(3);
        ASSERT_TRUE(edoc::F_eDoc_Nativo.Assigned());
        edoc::F_eDoc_Nativo->gerenciarMDFe();
        EXPECT_TRUE(vista);
    }
    int linha(edoc::TF_eDoc_Nativo& p, long long id) {
        platform::ui::Grid& g = edoc::gradeMDFe(p);
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewValue(r, QStringLiteral("ID_MDFE")).toLongLong() == id) return r;
        ADD_FAILURE() << "manifest " << id << " not in the list";
        return 0;
    }
    void marca(edoc::TF_eDoc_Nativo& p, const QList<long long>& ids) {
        p.b_DesmarcarTodos->Press();
        for (long long id : ids) edoc::gradeMDFe(p).SetChecked(linha(p, id), QStringLiteral("SEL"), true);
    }
    QString coluna(long long id, const char* c) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.mdfe WHERE id_mdfe = :i").arg(QString::fromLatin1(c)), {{"i", id}})
            .toString();
    }

    QTemporaryDir dados;
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    edoc::GanchosAcoesServidor ganchosAcoes;
    platform::os::Launcher salvo;
    QStringList abertos, erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// One authorised and one typed manifest: the authorised one's DAMDFE merged and opened, then the
// warning names the typed one; the typed one alone: only the first sentence, nothing opened.
TEST_F(PreviewMDFeNativo, TheAuthorisedManifestOpensAndTheTypedOneIsNamedAfterwards) {
    QString aberto;
    naTela([&](edoc::TF_eDoc_Nativo& p) {
        abertos.clear();
        int abertosNoAviso = -1;
        script.Expect("MessageDlg",
                      QStringLiteral("Os Documentos 900131") + kNaoImpressosTeste + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"),
                      int(mrOk), [&] { abertosNoAviso = int(abertos.size()); });
        marca(p, {213004, 2140901});
        p.btnPreview->Press();
        EXPECT_EQ(abertosNoAviso, 1);
        EXPECT_TRUE(p.btnPreview->isEnabled());
        ASSERT_EQ(abertos.size(), 1) << memoPv(p.RichProgresso->document()).join(u'\n').toStdString();
        aberto = abertos[0];

        abertos.clear();
        script.Expect("MessageDlg", QStringLiteral("Os Documentos 900131") + kNaoImpressosTeste, int(mrOk));
        marca(p, {2140901});
        p.btnPreview->Press();
        EXPECT_TRUE(abertos.isEmpty());
        EXPECT_TRUE(p.btnPreview->isEnabled());
    });
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(QFileInfo(aberto).fileName().startsWith(QStringLiteral("MDFe"))) << aberto.toStdString();
    const QString texto = testpdf::textoDoPdf(aberto);
    EXPECT_EQ(texto.count(u'\f'), 1);
    EXPECT_TRUE(semEspacosPv(texto).contains(coluna(213004, "chave_acesso"))) << texto.toStdString();
}

// A manifest without stored XML whose "-mdfe.xml" file is in the component's folder, while the
// list stands on the other manifest: the file is stored on the manifest printed, the other keeps
// its own XML.
TEST_F(PreviewMDFeNativo, TheFoundXmlFileIsStoredOnTheManifestPrinted) {
    QString arquivo;
    naTela([&](edoc::TF_eDoc_Nativo& p) {
        arquivo = p.spdMDFe->DiretorioXmlDestinatario() + coluna(213004, "chave_acesso") + QStringLiteral("-mdfe.xml");
        db().exec("UPDATE velmo_fis.mdfe SET arquivo_mdfe = NULL WHERE id_mdfe = 213004");
        abertos.clear();
        marca(p, {213004});
        edoc::gradeMDFe(p).FocusViewRow(linha(p, 2140901));
        p.btnPreview->Press();
        EXPECT_EQ(abertos.size(), 1) << memoPv(p.RichProgresso->document()).join(u'\n').toStdString();
    });
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QLatin1String("<nProt>")));
    EXPECT_EQ(coluna(213004, "arquivo_mdfe"), xml);
    EXPECT_EQ(coluna(2140901, "arquivo_mdfe"), "<marca/>");
}

// The demo's company 3: its authorised manifest 132 opens, its typing manifest 131 is named.
TEST_F(PreviewMDFeNativo, TheDemoAuthorisedManifestOpensAndTheTypingOneIsNamed) {
    naTela(
        [&](edoc::TF_eDoc_Nativo& p) {
            script.Expect("MessageDlg",
                          QStringLiteral("Os Documentos 131") + kNaoImpressosTeste + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"),
                          int(mrOk));
            marca(p, {21401, 213004});
            p.btnPreview->Press();
            EXPECT_EQ(abertos.size(), 1) << memoPv(p.RichProgresso->document()).join(u'\n').toStdString();
        },
        {21401, 213004});
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(semEspacosPv(testpdf::textoDoPdf(abertos[0])).contains(coluna(21401, "chave_acesso")));
}

// The demo's load 229101 of company 3, whose only manifest is the authorised 133: it opens alone,
// with its own key, and no warning.
TEST_F(PreviewMDFeNativo, TheDemoLoadsAuthorisedManifestOpensWithItsOwnKey) {
    naTela(
        [&](edoc::TF_eDoc_Nativo& p) {
            marca(p, {22911});
            p.btnPreview->Press();
        },
        {22911});
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(abertos.size(), 1);
    const QString texto = semEspacosPv(testpdf::textoDoPdf(abertos[0]));
    EXPECT_TRUE(texto.contains(coluna(22911, "chave_acesso"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(coluna(21401, "chave_acesso")));
}

// An authorised manifest with neither stored XML nor file: its failure in red, nothing opened and
// no warning, rather than a silent end.
TEST_F(PreviewMDFeNativo, AnAuthorisedManifestWithoutXmlIsNamedInRed) {
    db().exec("UPDATE velmo_fis.mdfe SET situacao = 'A', arquivo_mdfe = NULL WHERE id_mdfe = 2140901");
    QStringList memo;
    naTela(
        [&](edoc::TF_eDoc_Nativo& p) {
            marca(p, {2140901});
            p.btnPreview->Press();
            memo = memoPv(p.RichProgresso->document());
            EXPECT_TRUE(p.btnPreview->isEnabled());
        },
        {2140901});
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(memo.join(u'\n').contains(QStringLiteral("MDFe 900131: "))) << memo.join(u'\n').toStdString();
    EXPECT_TRUE(script.Done());
}
