#pragma once
// What the e-document panel benchmarks set up alike: the offscreen application with folders of its
// own, the exceptions the screens raise counted as failures, the fake tax authority with the test
// certificate, the demo load copied with authorised notes, and a panel opened by the factory with
// Envia timed in its modal window.
#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/IImplementsEdoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "platform/os/Shell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace bench {

// The application on the offscreen platform unless one is named, with its own data folder and, where
// asked, its own TMPDIR (the panels write their PDFs there). Stands before the library starts.
class AplicacaoEDoc {
public:
    AplicacaoEDoc(int& argc, char** argv, bool tmpdirProprio) : app_((offscreen(), argc), argv) {
        qputenv("XDG_DATA_HOME", dados.path().toUtf8());
        if (tmpdirProprio) qputenv("TMPDIR", temporaria.path().toUtf8());
    }

    QTemporaryDir dados, temporaria;

private:
    static void offscreen() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app_;
};

// Every exception a screen raises is printed under the benchmark's name and counted in `falhas`.
class ExcecoesContadas {
public:
    explicit ExcecoesContadas(const char* quem) {
        platform::ui::Application::Instance().OnException = [this, quem](QObject*, const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", quem, e.what());
            ++falhas;
        };
    }
    ~ExcecoesContadas() { platform::ui::Application::Instance().OnException = nullptr; }
    ExcecoesContadas(const ExcecoesContadas&) = delete;
    ExcecoesContadas& operator=(const ExcecoesContadas&) = delete;

    int falhas = 0;
};

// The fake tax authority over client-certificate TLS, named to the kit before the library starts.
class AutoridadeBench {
public:
    AutoridadeBench() {
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
    }
    // The company signs with the test certificate.
    static void certifica(Biblioteca& b, int empresa) {
        const auto& cert = fakes::certificadoEmpresaTeste();
        b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e"),
                    {{"c", QString::fromStdString(cert.pkcs12)}, {"s", QString::fromStdString(cert.senha)}, {"e", empresa}});
    }

    fakes::FakeAutoridade autoridade;
};

// Loads `romaneio10` (10 notes) and `romaneio1000` (1,000), copies of demo load 9451, with authorised
// notes `base` + 1 to `base` + 1010 of company 3 to customer 1.
inline std::string notasAutorizadas(long long romaneio10, long long romaneio1000, long long base) {
    return QStringLiteral(R"SQL(
DELETE FROM velmo.usuario_preferencias;
CREATE TEMP TABLE bench_romaneio AS
SELECT r.*, n.novo FROM velmo_ven.romaneio r CROSS JOIN (VALUES (%1), (%2)) n(novo) WHERE r.sequencial_romaneio = 9451;
UPDATE bench_romaneio SET sequencial_romaneio = novo;
ALTER TABLE bench_romaneio DROP COLUMN novo;
INSERT INTO velmo_ven.romaneio SELECT * FROM bench_romaneio;
CREATE TEMP TABLE bench_nota AS
SELECT n.id, n.romaneio, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT %3 + g AS id, CASE WHEN g <= 10 THEN %1 ELSE %2 END AS romaneio FROM generate_series(1, 1010) g) n
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.id AS text), 9, '0') || '1' || lpad(CAST(n.id - %3 AS text), 8, '0') AS k43) k;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, usuario_criacao, data_criacao)
SELECT n.id, 3, 'A', 1, n.chave, n.id, 'NF', '1', 'ACOUGUE', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', n.id, '141' || lpad(CAST(n.id AS text), 12, '0'),
       'VELMO', TIMESTAMP '2026-12-15 08:30:00'
  FROM bench_nota n;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT n.id, n.id, n.id, 3, 1, n.romaneio, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00', 459.00, 110
  FROM bench_nota n;
)SQL")
        .arg(romaneio10)
        .arg(romaneio1000)
        .arg(base)
        .toStdString();
}

// The golden DANFE note's XML stored on the notes `de` to `ate`; empty, with the reason printed, where
// the file cannot be read.
inline QString xmlNasNotas(Biblioteca& b, const char* quem, long long de, long long ate) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/danfe/nfe_3_itens.xml"));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: the golden DANFE note cannot be read\n", quem);
        return {};
    }
    const QString xml = QString::fromUtf8(f.readAll());
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :x WHERE id_nota_fiscal BETWEEN :a AND :b"),
                {{"x", xml}, {"a", de}, {"b", ate}});
    return xml;
}

// Files the panels open are counted, not opened.
inline void contaAberturas(int& aberturas) {
    platform::os::launcher() = [&aberturas](const QString&, const QStringList&) {
        ++aberturas;
        return true;
    };
}

// The panel of `empresa` as the factory sets it up, `usa` run on it, then the panel freed. False,
// with the reason printed, where the company did not open that panel.
template <class Painel, class Uso>
bool comPainel(platform::ui::GlobalForm<Painel>& painel, int empresa, const char* quem, Uso&& usa) {
    auto referencia = edoc::CreateEDocInterface(empresa);
    if (!painel.Assigned()) {
        std::fprintf(stderr, "%s: company %d did not open the e-document panel\n", quem, empresa);
        return false;
    }
    usa(*painel.operator->());
    referencia.reset();
    if (painel.Assigned()) painel->Free();
    return true;
}

// The panel's action `gerenciar` run on the selection already in the IN clause: its modal window
// `forma` driven by `dirige`.
template <class Painel>
bool abrePainel(Biblioteca& b, platform::ui::GlobalForm<Painel>& painel, const QString& forma, int empresa, const char* quem,
                void (edoc::IImplementsEdoc::*gerenciar)(), std::function<void(Painel&)> dirige) {
    b.script.ExpectModal(forma, [dirige = std::move(dirige)](platform::ui::Form& f) { dirige(static_cast<Painel&>(f)); });
    return comPainel(painel, empresa, quem, [gerenciar](Painel& p) { (p.*gerenciar)(); });
}

// What Envia took: seconds and statements sent.
struct Envio {
    double segundos = 0;
    long long statements = 0;
};

// Envia pressed and timed in the modal window of the action `gerenciar`, after `antes` (untimed).
template <class Painel>
bool pressionaEnvia(Biblioteca& b, platform::ui::GlobalForm<Painel>& painel, const QString& forma, int empresa, const char* quem,
                    void (edoc::IImplementsEdoc::*gerenciar)(), Envio& envio, std::function<void(Painel&)> antes = {}) {
    return abrePainel<Painel>(b, painel, forma, empresa, quem, gerenciar, [&b, &envio, antes = std::move(antes)](Painel& p) {
        if (antes) antes(p);
        const long long inicio = b.db().log().count();
        const auto t0 = std::chrono::steady_clock::now();
        p.btnEnvia->Press();
        envio.segundos = seconds(t0, std::chrono::steady_clock::now());
        envio.statements = b.db().log().count() - inicio;
        p.Close();
    });
}

// The kit's bare round trip: each text of `textos` sent by `envia` (conversion, signing and send),
// stopping at the first answer not authorised. Ms per text.
template <class Envia>
double idaEVoltaDoKit(const std::vector<QString>& textos, const char* quem, int& falhas, Envia&& envia) {
    const auto t0 = std::chrono::steady_clock::now();
    for (const QString& t : textos) {
        const QString r = envia(t);
        if (!r.contains(QLatin1String("<cStat>100</cStat>"))) {
            std::fprintf(stderr, "%s: bare round trip not authorised: %s\n", quem, qPrintable(r.left(300)));
            ++falhas;
            break;
        }
    }
    return seconds(t0, std::chrono::steady_clock::now()) * 1000 / double(textos.size());
}

// Ms and statements per document of an Envia over `n` documents.
struct PorDocumento {
    double ms = 0, statements = 0;
};
inline PorDocumento porDocumento(const Envio& envio, long long n) {
    return {envio.segundos * 1000 / double(n), double(envio.statements) / double(n)};
}

// Whether the `sql` count (bound :a and :b) reaches every document from `de` to `ate`; a shortfall is
// printed under `caso`.
inline bool todosAutorizados(Biblioteca& b, const QString& sql, long long de, long long ate, const char* caso, const char* documentos) {
    const long long n = ate - de + 1;
    const long long ok = b.db().scalar(sql, {{"a", de}, {"b", ate}}).toLongLong();
    if (ok == n) return true;
    std::printf("%s: %lld of %lld %s authorised with their XML\n", caso, ok, n, documentos);
    return false;
}

// Whether every CT-e from `de` to `ate` is stored authorised with its XML.
inline bool todosCTeAutorizados(Biblioteca& b, long long de, long long ate, const char* caso) {
    return todosAutorizados(b,
                            QStringLiteral("SELECT count(*) FROM velmo_fis.cte WHERE id_cte BETWEEN :a AND :b AND situacao = 'A' "
                                           "AND arquivo_cte IS NOT NULL"),
                            de, ate, caso, "CT-e");
}

}  // namespace bench
