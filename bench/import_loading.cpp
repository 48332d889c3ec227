// Loading a supplier's document on the second- and third-generation import screens: an NF-e of 10
// and of 990 items (the most its layout allows) and a CT-e of 10 and of 1,000 instalments (and of as
// many paper notes among its referenced documents), each read,
// checked against its schema and loaded as the automatic caller does (ExecutaWS, the show step),
// in ms per item (the screen's creation left out), beside the bare reading a loader cannot do
// without: the same text read and checked by libxml2 against the same compiled schema and its
// items walked, each item's texts read. The third generation loads its NF-e 4.00 and CT-e 4.00
// as the unattended caller does (nothing asked), and the second generation the same documents. The plain parse and walk (no check) is printed too. And
// the statements of one loading. Needs the test cluster (scripts/pg start test) and its template
// database. Goal: the statements of a loading the same for 10 and for 1,000 items.

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/U_NotaEntrada.h"
#include "platform/fiscal/DocumentoXml.h"
#include "platform/fiscal/Leiaute.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_loading";

// The bare side: the text parsed and its item list walked, each item's texts read.
double bare(const QByteArray& xml, const char* pai, const char* item, int vezes) {
    const auto t0 = Clock::now();
    std::size_t soma = 0;
    for (int v = 0; v < vezes; ++v) {
        pugi::xml_document d;
        d.load_buffer(xml.constData(), size_t(xml.size()));
        pugi::xml_node n = d.document_element();
        for (const QString& passo : QString::fromLatin1(pai).split(u'/')) n = n.child(passo.toLatin1().constData());
        for (pugi::xml_node c = n.child(item); c; c = c.next_sibling(item))
            for (pugi::xml_node f = c.first_child(); f; f = f.next_sibling()) soma += 1 + std::strlen(f.child_value());
    }
    if (soma == 0) std::printf("(nothing read)\n");
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

// The bare checked reading: libxml2 reads the text, the schema (compiled once, before the clock)
// checks it, and the item list is walked on the same tree.
double bareChecked(const QByteArray& xml, xmlSchemaPtr esquema, const char* pai, const char* item, int vezes) {
    const auto t0 = Clock::now();
    std::size_t soma = 0;
    for (int v = 0; v < vezes; ++v) {
        xmlDocPtr d = xmlReadMemory(xml.constData(), int(xml.size()), "documento.xml", "UTF-8",
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(esquema);
        if (xmlSchemaValidateDoc(vc, d) != 0) std::printf("(refused by the schema)\n");
        xmlSchemaFreeValidCtxt(vc);
        xmlNodePtr n = xmlDocGetRootElement(d);
        for (const QString& passo : QString::fromLatin1(pai).split(u'/')) {
            const QByteArray nome = passo.toLatin1();
            xmlNodePtr c = n ? n->children : nullptr;
            while (c && !(c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), nome.constData()) == 0)) c = c->next;
            n = c;
        }
        for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(c->name), item) != 0) continue;
            for (xmlNodePtr f = c->children; f; f = f->next) {
                if (f->type != XML_ELEMENT_NODE) continue;
                xmlChar* t = xmlNodeGetContent(f);
                soma += 1 + (t ? std::strlen(reinterpret_cast<const char*>(t)) : 0);
                xmlFree(t);
            }
        }
        xmlFreeDoc(d);
    }
    if (soma == 0) std::printf("(nothing read)\n");
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

xmlSchemaPtr CompilaEsquema(const char* raiz, const char* versao) {
    const QString nome = platform::fiscal::EsquemaDocumentoFornecedor(QString::fromLatin1(raiz), QString::fromLatin1(versao));
    const QByteArray caminho = (platform::fiscal::PastaDados() + QStringLiteral("/esquemas/") + nome).toLocal8Bit();
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(caminho.constData());
    xmlSchemaPtr s = pc ? xmlSchemaParse(pc) : nullptr;
    if (pc) xmlSchemaFreeParserCtxt(pc);
    if (!s) {
        std::printf("the schema %s could not be read\n", caminho.constData());
        std::exit(1);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_importacao", kQuem, "ANALYZE;", 1);
    auto& db = lib.db();
    struct Caso {
        const char* nome;
        int itens;
        QByteArray xml;
        const char *especie, *pai, *item;
        xmlSchemaPtr esquema;
        int geracao = 2;
    };
    xmlSchemaPtr nfe310 = CompilaEsquema("nfeProc", "3.10"), cte200 = CompilaEsquema("cteProc", "2.00"),
                 nfe400 = CompilaEsquema("nfeProc", "4.00"), cte400 = CompilaEsquema("cteProc", "4.00");
    std::vector<Caso> casos;
    for (int n : {10, 990}) {
        fakes::NFe310 nfe;
        nfe.itens = n;
        casos.push_back({"NF-e items", n, fakes::DocumentoNFe(nfe), "NFE", "NFe/infNFe", "det", nfe310});
    }
    for (int n : {10, 1000}) {
        fakes::CTe200 cte;
        for (int i = 1; i <= n; ++i) cte.dups.push_back({QString::number(i), QStringLiteral("2015-04-10"), QStringLiteral("1.00")});
        casos.push_back({"CT-e instalments", n, fakes::DocumentoCTe(cte), "CTE", "CTe/infCte/infCTeNorm/cobr", "dup", cte200});
    }
    for (int geracao : {3, 2}) {
        for (int n : {10, 990}) {
            fakes::NFe400 nfe;
            nfe.itens = n;
            casos.push_back({geracao == 3 ? "V3 NF-e 4.00 items" : "V2 NF-e 4.00 items", n, fakes::DocumentoNFe400(nfe), "NFE", "NFe/infNFe",
                             "det", nfe400, geracao});
        }
        for (int n : {10, 1000}) {
            fakes::CTeFornecedor cte;
            for (int i = 1; i <= n; ++i) cte.dups.push_back({QString::number(i), QStringLiteral("2027-04-10"), QStringLiteral("1.00")});
            casos.push_back({geracao == 3 ? "V3 CT-e 4.00 instalments" : "V2 CT-e 4.00 instalments", n, fakes::DocumentoCTeFornecedor(cte),
                             "CTE", "CTe/infCte/infCTeNorm/cobr", "dup", cte400, geracao});
        }
        for (int n : {10, 1000}) {
            fakes::CTeFornecedor cte;
            cte.chavesNFe.clear();
            for (int i = 1; i <= n; ++i)
                cte.notas.push_back({QStringLiteral("04"), QStringLiteral("1"), QString::number(i), QStringLiteral("2026-12-10"), QStringLiteral("100.00")});
            casos.push_back({geracao == 3 ? "V3 CT-e 4.00 paper notes" : "V2 CT-e 4.00 paper notes", n, fakes::DocumentoCTeFornecedor(cte),
                             "CTE", "CTe/infCte/infCTeNorm/infDoc", "infNF", cte400, geracao});
        }
    }
    double pior = 0;
    for (const Caso& c : casos) {
        const int vezes = c.itens > 100 ? 5 : 50;
        long long comandos = 0;
        Clock::duration carga{};
        for (int v = 0; v < vezes; ++v) {
            purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* t =
                c.geracao == 3 ? platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr)
                               : platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
            t->CodigoEmpresa = 1;
            t->nEspecie = QString::fromLatin1(c.especie);
            t->XMLDocument1.XML = c.xml;
            // The third generation loads as the unattended caller runs it: nothing is asked.
            velmo::ImportacaoXMLEmAndamento = c.geracao == 3;
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            t->ExecutaWS(t->nEspecie);
            if (c.geracao == 3) {
                t->HabilitaDesabilitaImpostoEntradaAutomatico();
                t->CarregaDadosNotaFiscal();
            } else {
                t->FormShow(t);
            }
            carga += Clock::now() - t0;
            velmo::ImportacaoXMLEmAndamento = false;
            comandos += db.log().count() - antes;
            t->Free();
        }
        const double nosso = std::chrono::duration<double, std::milli>(carga).count() / vezes;
        const double puro = bare(c.xml, c.pai, c.item, vezes * 4);
        const double checado = bareChecked(c.xml, c.esquema, c.pai, c.item, vezes * 4);
        std::printf("%s: %s %d: loading %.4f ms per item (%.1f statements a loading), a bare checked reading %.4f ms per item "
                    "(%.2fx), a plain parse and walk %.4f ms per item\n",
                    kQuem, c.nome, c.itens, nosso / c.itens, double(comandos) / vezes, checado / c.itens, nosso / checado, puro / c.itens);
        if (c.itens > 100) pior = std::max(pior, nosso / checado);
    }
    for (xmlSchemaPtr e : {nfe310, cte200, nfe400, cte400}) xmlSchemaFree(e);
    std::printf("ratio %.2f (ours/bare checked reading: libxml2 read, schema check and walk; largest documents)\n", pior);
    return 0;
}
