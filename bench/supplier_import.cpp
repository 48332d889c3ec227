// The manual import of suppliers' processed NF-e files, 10 and 1,000 at a time, on the
// supplier-document tab: each file read, its signature and protocol checked, its row and XML
// stored; beside the least the same work needs: each file read and parsed once by libxml2, its
// signature verified by xmlsec against the embedded certificate with one keys manager for the run,
// its protocol compared, one query for its note, stored XML and row, and its row and XML inserted
// in a transaction of its own on a raw connection. Prints the ms per file and the statements per
// file. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare work; the same statements per file for 10 and 1,000 files; time per
// file flat.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <pugixml.hpp>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "fixtures/CaTeste.h"
#include "fixtures/DocumentosFornecedor.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/Certificado.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/VerificacaoXmlFornecedor.h"

using Clock = std::chrono::steady_clock;

namespace {
const char kQuem[] = "supplier_import";

const char kBareExiste[] =
    "SELECT (SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = :CHAVE) + "
    "(SELECT count(*) FROM velmo_fis.mde_xmlnfe WHERE chave = :CHAVE) + "
    "(SELECT count(*) FROM velmo_fis.mde_consultaretorno WHERE chave = :CHAVE)";
const char kBareRetorno[] =
    "INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, nsu, chave, handle, dhemi, tipo_consulta, serie, nnf, "
    "situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado, arquivo_xml_invalido, "
    "data_hora_criacao, webservice_retorno, chave_importadamanual, ignorar_importacao, origem_xml) VALUES ("
    "nextval('velmo_fis.sq_mdeconsultaretorno'), 1, 99999, :CHAVE, '99999', CAST(:DHEMI AS timestamp), 'NFE', CAST(:SERIE AS numeric), "
    "CAST(:NNF AS numeric), 'AUTORIZADA', CAST(:VALOR_TOTAL AS numeric), :CNPJ_EMITENTE, :NOME_EMITENTE, 'S', 'S', 'S', 'N', "
    "localtimestamp, 'Importaçao Manual', 'N', 0, 'M') RETURNING id_mdeconsultaretorno";
const char kBareXml[] =
    "INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, id_mdeconsultaretorno, tipo_consulta, arquivo_xml) "
    "VALUES (nextval('velmo_fis.sq_mde_xmlnfe'), :CHAVE, CAST(:ID AS numeric), 'NFE', convert_to(:ARQUIVO_XML, 'UTF8'))";

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// The first element child of n by each name of the path in turn.
xmlNodePtr filho(xmlNodePtr n, std::initializer_list<const char*> caminho) {
    for (const char* nome : caminho) {
        xmlNodePtr c = n ? n->children : nullptr;
        while (c && (c->type != XML_ELEMENT_NODE || !xmlStrEqual(c->name, X(nome)))) c = c->next;
        n = c;
    }
    return n;
}

std::string texto(xmlNodePtr n) {
    if (!n) return {};
    xmlChar* t = xmlNodeGetContent(n);
    std::string r(reinterpret_cast<const char*>(t));
    xmlFree(t);
    return r;
}

// One file the bare way; false when it does not verify or is not stored.
bool importaNu(const QString& arquivo, xmlSecKeysMngrPtr mngr, bench::Bare& sql) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    xmlDocPtr d = xmlReadMemory(bytes.constData(), int(bytes.size()), "nfe.xml", "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!d) return false;
    xmlNodePtr raiz = xmlDocGetRootElement(d);
    xmlNodePtr inf = filho(raiz, {"NFe", "infNFe"});
    xmlNodePtr prot = filho(raiz, {"protNFe", "infProt"});
    xmlAttrPtr idAttr = inf ? xmlHasProp(inf, X("Id")) : nullptr;
    bool ok = idAttr && prot;
    std::string chave;
    if (ok) {
        xmlChar* v = xmlNodeListGetString(d, idAttr->children, 1);
        xmlAddID(nullptr, d, v, idAttr);
        chave = std::string(reinterpret_cast<const char*>(v)).substr(3);
        xmlFree(v);
        ok = texto(filho(prot, {"cStat"})) == "100" && texto(filho(prot, {"chNFe"})) == chave;
    }
    xmlNodePtr sig = ok ? xmlSecFindNode(raiz, xmlSecNodeSignature, xmlSecDSigNs) : nullptr;
    if (sig) {
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
        ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
        ok = xmlSecDSigCtxVerify(ctx, sig) >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
        xmlSecDSigCtxDestroy(ctx);
    } else {
        ok = false;
    }
    ok = ok && texto(filho(inf, {"dest", "CNPJ"})) == "12345678000195" && sql.run("existe", {{"CHAVE", chave}}) == "0";
    if (ok) {
        sql.exec("BEGIN");
        const std::string id = sql.run("retorno", {{"CHAVE", chave},
                                                   {"DHEMI", texto(filho(inf, {"ide", "dhEmi"})).substr(0, 19)},
                                                   {"SERIE", texto(filho(inf, {"ide", "serie"}))},
                                                   {"NNF", texto(filho(inf, {"ide", "nNF"}))},
                                                   {"VALOR_TOTAL", texto(filho(inf, {"total", "ICMSTot", "vNF"}))},
                                                   {"CNPJ_EMITENTE", texto(filho(inf, {"emit", "CNPJ"}))},
                                                   {"NOME_EMITENTE", texto(filho(inf, {"emit", "xNome"}))}});
        sql.run("xml", {{"CHAVE", chave}, {"ID", id}, {"ARQUIVO_XML", bytes.toStdString()}});
        sql.exec("COMMIT");
    }
    xmlFreeDoc(d);
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_importacao_manual", kQuem, "SELECT 1;", 1);
    auto& db = lib.db();
    const auto& cert = fakes::certificadoEmpresaTeste();
    const auto certificado = platform::fiscal::Certificado::Abre(QString::fromStdString(cert.pkcs12), QString::fromStdString(cert.senha));
    QTemporaryDir pasta;
    // 1,010 signed NF-e of one supplier to company 1, each with a key of its own.
    QStringList arquivos;
    for (int g = 1; g <= 1010; ++g) {
        fakes::NFe310 n;
        n.numero = QString::number(g);
        n.chave = QStringLiteral("4115031122233300018155001") + QString::number(g).rightJustified(9, u'0') + QStringLiteral("1") +
                  QString::number(g).rightJustified(8, u'0') + QStringLiteral("0");
        n.cnpjDestinatario = QStringLiteral("12345678000195");
        QFile f(pasta.filePath(QStringLiteral("nfe-%1.xml").arg(g)));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(platform::fiscal::AssinaNFe(fakes::DocumentoNFe(n), certificado));
        arquivos << f.fileName();
    }
    PGconn* nua = bench::connect(lib.dsn(), kQuem);
    bench::Bare sql(nua, kQuem);
    sql.prepare("existe", kBareExiste);
    sql.prepare("retorno", kBareRetorno);
    sql.prepare("xml", kBareXml);
    xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
    if (!mngr || xmlSecCryptoAppDefaultKeysMngrInit(mngr) < 0) return 1;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    t->FormShow(t);
    t->pgPrincipal->setCurrentWidget(t->tsImportacaoXML);
    int falhas = 0;
    double razao = 0, porArquivo10 = 0;
    long long comandosPorArquivo[2] = {0, 0};
    int i = 0, inicio = 0;
    for (int n : {10, 1000}) {
        const QStringList lote = arquivos.mid(inicio, n);
        inicio += n;
        script.Expect("OpenDialog", QString(), lote);
        const qint64 ultimo = platform::db::Sql("SELECT COALESCE(max(id_mdeconsultaretorno), 0) FROM velmo_fis.mde_consultaretorno", {}).Value().toLongLong();
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        t->btnImportarManual->Press();
        const double nosso = bench::ms(t0, Clock::now());
        // One search after the files: left out of the per-file count.
        comandosPorArquivo[i++] = (db.log().count() - antes) / n;
        // The bare side stores the same files again: the rows ours wrote are taken away first.
        platform::db::Sql("DELETE FROM velmo_fis.mde_xmlnfe WHERE id_mdeconsultaretorno > :ULTIMO", {{"ULTIMO", ultimo}}).Exec();
        platform::db::Sql("DELETE FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno > :ULTIMO", {{"ULTIMO", ultimo}}).Exec();
        const long long nuasAntes = sql.statements;
        const auto t1 = Clock::now();
        long long nos = 0;
        for (const QString& a : lote) nos += importaNu(a, mngr, sql) ? 1 : 0;
        const double bare = bench::ms(t1, Clock::now());
        const long long nuasPorArquivo = (sql.statements - nuasAntes) / n;
        if (nos != n) ++falhas;
        // What the signature and protocol check alone costs of it.
        const auto t2 = Clock::now();
        for (const QString& a : lote) {
            QFile f(a);
            if (!f.open(QIODevice::ReadOnly) || !purchase::ConfereAssinaturaProtocolo(f.readAll()).isEmpty()) ++falhas;
        }
        std::printf("%s: %d files: the signature and protocol check alone %.3f ms per file\n", kQuem, n, bench::ms(t2, Clock::now()) / n);
        std::printf("%s: %d files: import %.2f ms (%.3f ms per file, %lld statements per file), bare %.2f ms (%.3f ms per file, %lld statements per file)\n",
                    kQuem, n, nosso, nosso / n, comandosPorArquivo[i - 1], bare, bare / n, nuasPorArquivo);
        if (n == 10) porArquivo10 = nosso / n;
        if (n == 1000) {
            razao = bare > 0 ? nosso / bare : 0;
            std::printf("%s: per file at 1,000 over per file at 10: %.2f\n", kQuem, porArquivo10 > 0 ? (nosso / n) / porArquivo10 : 0);
        }
    }
    const std::string importados = platform::db::Sql("SELECT count(*) FROM velmo_fis.mde_consultaretorno WHERE origem_xml = 'M' "
                                                     "AND chave LIKE '4115031122233300018155001%'", {})
                                       .Value()
                                       .toString()
                                       .toStdString();
    if (importados != "1010") {
        std::printf("%s: %s files stored of 1010; last line: %s\n", kQuem, importados.c_str(),
                    t->redtResultado->document()->lastBlock().text().toStdString().c_str());
        ++falhas;
    }
    t->Free();
    xmlSecKeysMngrDestroy(mngr);
    PQfinish(nua);
    if (comandosPorArquivo[0] != comandosPorArquivo[1]) std::printf("%s: statements per file differ\n", kQuem);
    if (falhas) std::printf("%s: %d checks failed\n", kQuem, falhas);
    std::printf("ratio %.2f (ours/bare, 1,000 signed files imported beside verified and stored bare)\n", razao);
    return falhas ? 1 : 0;
}
