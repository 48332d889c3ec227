#include "platform/fiscal/Nfe.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal::nfe {

namespace {

// Keys of the kit's own instructions, carried by the TX2 text but not fields of the layout.
const QSet<QString>& Instrucoes() {
    static const QSet<QString> s = {QStringLiteral("impressora"),      QStringLiteral("ignorarmodo"),
                                    QStringLiteral("emaildestinatario"), QStringLiteral("emailcc"),
                                    QStringLiteral("emailcco"),        QStringLiteral("assunto"),
                                    QStringLiteral("texto"),           QStringLiteral("anexapdf")};
    return s;
}

QString Curto(const QString& v) { return v.size() > 60 ? v.left(57) + QStringLiteral("...") : v; }

QString Onde(const tx2::Linha& l) { return QStringLiteral("%1 (linha %2)").arg(l.chave).arg(l.numero); }

bool Zero(const QString& v) {
    if (v.isEmpty()) return true;
    for (QChar c : v)
        if (c != u'0' && c != u'.' && c != u',') return false;
    return true;
}

// The value against the row's type and size; the refusal names the key.
void ConfereValor(const Campo& c, const tx2::Linha& l) {
    const QString& v = l.valor;
    if (v.isEmpty()) return;  // emptiness is judged with the mandatory fields
    auto recusa = [&](const QString& motivo) {
        throw ErroTx2(QStringLiteral("O valor \"%1\" do campo %2 não cabe no leiaute: %3.").arg(Curto(v), Onde(l), motivo));
    };
    const Tamanho& t = c.tamanho;
    if (c.tipo == 'N' && t.decimal) {
        static const QRegularExpression re(QStringLiteral("^([0-9]+)(\\.([0-9]+))?$"));
        const auto m = re.match(v);
        if (!m.hasMatch()) recusa(QStringLiteral("deve ser um número com ponto decimal"));
        if (m.capturedLength(1) > t.inteiros)
            recusa(QStringLiteral("tem %1 dígitos inteiros, o máximo é %2").arg(m.capturedLength(1)).arg(t.inteiros));
        if (m.hasCaptured(3)) {
            const int d = static_cast<int>(m.capturedLength(3));
            if (d > t.decimaisMax || d < std::max(1, t.decimaisMin))
                recusa(t.decimaisMin == t.decimaisMax ? QStringLiteral("deve ter %1 casas decimais").arg(t.decimaisMax)
                                                      : QStringLiteral("deve ter de %1 a %2 casas decimais")
                                                            .arg(std::max(1, t.decimaisMin))
                                                            .arg(t.decimaisMax));
        }
        return;
    }
    if (c.tipo == 'N') {
        for (QChar ch : v)
            if (!ch.isDigit() || ch.unicode() > 127) recusa(QStringLiteral("deve ter só dígitos"));
    }
    if (c.tipo == 'D') {
        static const QRegularExpression data(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
        static const QRegularExpression hora(QStringLiteral("^[0-9]{2}:[0-9]{2}:[0-9]{2}$"));
        static const QRegularExpression dataHora(
            QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[-+][0-9]{2}:[0-9]{2}$"));
        const int n = t.alternativas.empty() ? 0 : t.alternativas.front().maximo;
        const QRegularExpression& re = n == 10 ? data : n == 8 ? hora : dataHora;
        if (!re.match(v).hasMatch())
            recusa(n == 10  ? QStringLiteral("a data deve ser AAAA-MM-DD")
                   : n == 8 ? QStringLiteral("a hora deve ser HH:MM:SS")
                            : QStringLiteral("a data e hora deve ser AAAA-MM-DDTHH:MM:SS com o fuso (-03:00)"));
        return;
    }
    if (t.alternativas.empty()) return;
    const int n = static_cast<int>(v.toUcs4().size());
    for (const Tamanho::Faixa& f : t.alternativas)
        if (n >= f.minimo && n <= f.maximo) return;
    const QString unidade = c.tipo == 'N' ? QStringLiteral("dígitos") : QStringLiteral("caracteres");
    if (t.alternativas.size() == 1 && t.alternativas.front().minimo == t.alternativas.front().maximo)
        recusa(QStringLiteral("tem %1 %2, deve ter %3").arg(n).arg(unidade).arg(t.alternativas.front().maximo));
    if (t.alternativas.size() == 1 && n > t.alternativas.front().maximo)
        recusa(QStringLiteral("tem %1 %2, o máximo é %3").arg(n).arg(unidade).arg(t.alternativas.front().maximo));
    recusa(QStringLiteral("tem %1 %2, o tamanho do leiaute é %3").arg(n).arg(unidade).arg(t.texto));
}

struct No {
    int linha = -1;  // row of the layout
    int ordem = 0;   // creation order among siblings of the same row
    QString valor;
    const tx2::Linha* origem = nullptr;
    std::vector<std::unique_ptr<No>> filhos;

    No* filho(int row) {
        for (auto& f : filhos)
            if (f->linha == row) return f.get();
        return nullptr;
    }
    No* novo(int row) {
        auto n = std::make_unique<No>();
        n->linha = row;
        n->ordem = static_cast<int>(filhos.size());
        filhos.push_back(std::move(n));
        return filhos.back().get();
    }
};

class Conversor {
public:
    explicit Conversor(const Leiaute& l) : l_(l) {}

    Nota Documento(const tx2::Documento& d, pugi::xml_node destino) {
        nota_ = Nota{};
        nota_.ignorarModo = d.ignorarModo;
        No raiz;
        raiz.linha = 0;
        Bloco(d.raiz, &raiz, 0);
        ConfereChave(raiz);
        pugi::xml_node nfe = destino.append_child("NFe");
        nfe.append_attribute("xmlns") = kNamespace;
        Escreve(raiz, nfe.append_child("infNFe"));
        return nota_;
    }

    // The root group of another document kind, without the NF-e's key check.
    void Raiz(const tx2::Bloco& b, pugi::xml_node destino) {
        No raiz;
        raiz.linha = 0;
        Bloco(b, &raiz, 0);
        Escreve(raiz, destino.append_child(l_.campo(0).tag.toUtf8().constData()));
    }

private:
    struct Escolhida {
        int ramo = 0;
    };

    // One block of the text below the node of its group.
    void Bloco(const tx2::Bloco& b, No* ancora, int linhaAncora) {
        QHash<QString, QString> valores;
        struct Item {
            const tx2::Linha* linha;
            std::vector<int> candidatos;
        };
        std::vector<Item> itens;
        for (const tx2::Linha& ln : b.linhas) {
            const QString chave = ln.chave.toLower();
            if (Instrucoes().contains(chave)) {
                if (chave == QLatin1String("ignorarmodo")) nota_.ignorarModo = ln.valor.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                if (chave == QLatin1String("impressora")) nota_.impressora = ln.valor;
                nota_.instrucoes.insert(chave, ln.valor);
                continue;
            }
            const std::vector<int>* linhas = l_.porChave(chave);
            if (!linhas) throw ErroTx2(QStringLiteral("Chave desconhecida no leiaute da NF-e: %1.").arg(Onde(ln)));
            Item it{&ln, {}};
            for (int r : *linhas)
                if (l_.descendeDe(r, linhaAncora)) it.candidatos.push_back(r);
            if (it.candidatos.empty())
                throw ErroTx2(QStringLiteral("O campo %1 não pertence ao grupo \"%2\" aberto na linha %3.")
                                  .arg(Onde(ln), tx2::NomeBloco(b))
                                  .arg(b.linha));
            if (!valores.contains(chave)) valores.insert(chave, ln.valor);
            itens.push_back(std::move(it));
        }

        // Alternatives of the schema's choices: a group chosen by a situation code, or the
        // alternative the block's fields fill (a value counts more than an empty key).
        std::map<int, std::map<int, int>> pontos;  // choice → branch → score
        for (const Item& it : itens) {
            QSet<QPair<int, int>> vistos;
            for (int r : it.candidatos)
                for (int p : l_.caminhoAte(r, linhaAncora)) {
                    const Campo& c = l_.campo(p);
                    if (c.escolha && !vistos.contains({c.escolha, c.ramo})) {
                        vistos.insert({c.escolha, c.ramo});
                        pontos[c.escolha][c.ramo] += it.linha->valor.isEmpty() ? 1 : 2;
                    }
                }
        }
        std::map<int, int> escolhidos;
        for (const auto& [escolha, ramos] : pontos) {
            // The conditional alternatives of this choice, with their terms.
            int melhor = 0, melhorTermos = -1, melhorPontos = -1;
            bool condicional = false;
            for (int alt : l_.alternativas(escolha)) {
                const Campo& c = l_.campo(alt);
                if (c.condicoes.empty()) continue;
                condicional = true;
                bool vale = true;
                for (const Condicao& t : c.condicoes) {
                    auto v = valores.constFind(t.chave);
                    if (v == valores.constEnd() || v->isEmpty() || (!t.valores.isEmpty() && !t.valores.contains(*v))) {
                        vale = false;
                        break;
                    }
                }
                const int termos = static_cast<int>(c.condicoes.size());
                const int pts = ramos.count(c.ramo) ? ramos.at(c.ramo) : 0;
                if (vale && (termos > melhorTermos || (termos == melhorTermos && pts > melhorPontos))) {
                    melhor = c.ramo;
                    melhorTermos = termos;
                    melhorPontos = pts;
                }
            }
            if (!condicional)
                for (const auto& [ramo, pts] : ramos)
                    if (pts > melhorPontos) {
                        melhor = ramo;
                        melhorPontos = pts;
                    }
            escolhidos[escolha] = melhor;
        }

        std::map<std::pair<No*, int>, No*> instancias;  // repeatable groups of this block
        for (const Item& it : itens) {
            int escolhido = -1;
            for (int r : it.candidatos) {
                bool ok = true;
                for (int p : l_.caminhoAte(r, linhaAncora)) {
                    const Campo& c = l_.campo(p);
                    if (c.escolha && escolhidos[c.escolha] != c.ramo) ok = false;
                }
                if (ok) {
                    escolhido = r;
                    break;
                }
            }
            const tx2::Linha& ln = *it.linha;
            if (escolhido < 0) {
                // A field of a group that a situation code leaves out (the ICMS, IPI, PIS and
                // COFINS groups by their CST) is the dataset's column of another situation: the
                // code decides. So is a zero or empty value of any other alternative.
                if (Zero(ln.valor) || SoDeOutraSituacao(it.candidatos, linhaAncora, escolhidos)) continue;
                throw ErroTx2(QStringLiteral("O campo %1 não cabe nesta nota: o grupo do leiaute em que ele entra é "
                                             "alternativo ao que os outros campos escolheram.")
                                  .arg(Onde(ln)));
            }
            const Campo& campo = l_.campo(escolhido);
            if (campo.grupo) throw ErroTx2(QStringLiteral("%1 é um grupo do leiaute, não um campo.").arg(Onde(ln)));
            ConfereValor(campo, ln);
            std::vector<int> cadeia = l_.caminhoAte(escolhido, linhaAncora);
            std::reverse(cadeia.begin(), cadeia.end());
            No* atual = ancora;
            for (size_t i = 0; i + 1 < cadeia.size(); ++i) {
                const int g = cadeia[i];
                if (l_.campo(g).repetivel()) {
                    No*& inst = instancias[{atual, g}];
                    if (!inst) inst = atual->novo(g);
                    atual = inst;
                } else {
                    No* f = atual->filho(g);
                    atual = f ? f : atual->novo(g);
                }
            }
            if (!campo.repetivel() && atual->filho(escolhido))
                throw ErroTx2(QStringLiteral("O campo %1 foi informado duas vezes no mesmo grupo.").arg(Onde(ln)));
            No* folha = atual->novo(escolhido);
            folha->valor = ln.valor;
            folha->origem = &ln;
        }

        for (const tx2::Bloco& filho : b.filhos) {
            const QString nome = filho.tipo == tx2::Bloco::Item       ? QStringLiteral("ITEM")
                                 : filho.tipo == tx2::Bloco::Cobranca ? QStringLiteral("COBRANCA")
                                                                      : filho.nome;
            const int g = l_.parte(nome, linhaAncora);
            if (g < 0)
                throw ErroTx2(QStringLiteral("Linha %1 do TX2: o grupo \"%2\" não existe no leiaute dentro de \"%3\".")
                                  .arg(filho.linha)
                                  .arg(tx2::NomeBloco(filho), tx2::NomeBloco(b)));
            std::vector<int> cadeia = l_.caminhoAte(g, linhaAncora);
            std::reverse(cadeia.begin(), cadeia.end());
            No* atual = ancora;
            for (size_t i = 0; i < cadeia.size(); ++i) {
                const int r = cadeia[i];
                const bool ultimo = i + 1 == cadeia.size();
                No* f = atual->filho(r);
                atual = (ultimo && l_.campo(r).repetivel()) || !f ? atual->novo(r) : f;
            }
            Bloco(filho, atual, g);
        }
    }

    // Whether every place of a key lies in an alternative that its situation code did not choose.
    bool SoDeOutraSituacao(const std::vector<int>& candidatos, int linhaAncora, std::map<int, int>& escolhidos) const {
        for (int r : candidatos) {
            bool porCodigo = false;
            for (int p : l_.caminhoAte(r, linhaAncora)) {
                const Campo& c = l_.campo(p);
                if (c.escolha && escolhidos[c.escolha] != c.ramo && !c.condicoes.empty()) porCodigo = true;
            }
            if (!porCodigo) return false;
        }
        return true;
    }

    void ConfereChave(No& raiz) {
        const int id = IndiceDoCaminho(QStringLiteral("infNFe/@Id"));
        No* n = raiz.filho(id);
        const QString k = l_.campo(id).chave();
        if (!n || n->valor.isEmpty()) throw ErroTx2(QStringLiteral("Campo obrigatório não informado: %1 (a chave de acesso).").arg(k));
        static const QRegularExpression re(QStringLiteral("^NFe([0-9]{44})$"));
        const auto m = re.match(n->valor);
        if (!m.hasMatch())
            throw ErroTx2(QStringLiteral("O campo %1 deve ser \"NFe\" seguido dos 44 dígitos da chave de acesso.").arg(Onde(*n->origem)));
        const QString chave = m.captured(1);
        const int dv = DigitoChave(chave.left(43));
        if (dv != chave.right(1).toInt())
            throw ErroTx2(QStringLiteral("O dígito verificador da chave de acesso do campo %1 não confere: a chave traz %2, "
                                         "o dígito calculado é %3.")
                              .arg(Onde(*n->origem), chave.right(1))
                              .arg(dv));
        const int cdv = IndiceDoCaminho(QStringLiteral("infNFe/ide/cDV"));
        if (No* ide = raiz.filho(l_.campo(cdv).pai))
            if (No* c = ide->filho(cdv); c && !c->valor.isEmpty() && c->valor != chave.right(1))
                throw ErroTx2(QStringLiteral("O campo %1 (%2) difere do dígito verificador da chave de acesso (%3).")
                                  .arg(Onde(*c->origem), c->valor, chave.right(1)));
        nota_.chave = chave;
    }

    int IndiceDoCaminho(const QString& caminho) {
        for (const Campo& c : l_.campos())
            if (c.caminho == caminho) return c.indice;
        throw ErroConfiguracao(QStringLiteral("O leiaute não tem %1.").arg(caminho));
    }

    // Writes a group's children in schema order; true when it wrote anything. Checks the
    // mandatory fields of every group it writes.
    bool Escreve(No& no, pugi::xml_node xml) {
        std::vector<No*> filhos;
        for (auto& f : no.filhos) filhos.push_back(f.get());
        std::stable_sort(filhos.begin(), filhos.end(), [](No* a, No* b) { return a->linha < b->linha; });
        QSet<int> escritos;
        QSet<int> escolhasFeitas;
        for (No* f : filhos) {
            const Campo& c = l_.campo(f->linha);
            bool escreveu = false;
            if (c.grupo) {
                pugi::xml_node g = xml.append_child(c.tag.toUtf8().constData());
                escreveu = Escreve(*f, g);
                if (!escreveu) xml.remove_child(g);
            } else if (!f->valor.isEmpty() || (c.minimo > 0 && !c.escolhaOpcional)) {
                if (f->valor.isEmpty() && !c.tamanho.aceitaVazio())
                    throw ErroTx2(QStringLiteral("O campo obrigatório %1 está vazio.").arg(Onde(*f->origem)));
                const QByteArray v = f->valor.toUtf8();
                if (c.atributo) xml.append_attribute(c.tag.toUtf8().constData()) = v.constData();
                else xml.append_child(c.tag.toUtf8().constData()).text() = v.constData();
                escreveu = true;
            }
            if (escreveu) {
                escritos.insert(f->linha);
                if (c.escolha) escolhasFeitas.insert(c.escolha * 1000 + c.ramo);
            }
        }
        if (escritos.isEmpty()) return false;
        // Mandatory children: plain ones, and of each choice one alternative, whose own
        // mandatory fields then count.
        QSet<int> escolhasVistas;
        for (int r : l_.filhos(no.linha)) {
            const Campo& c = l_.campo(r);
            if (c.minimo < 1 || escritos.contains(r)) continue;
            if (c.escolha) {
                bool feita = false, ramoFeito = false;
                for (int e : escolhasFeitas) {
                    if (e / 1000 == c.escolha) feita = true;
                    if (e == c.escolha * 1000 + c.ramo) ramoFeito = true;
                }
                if (ramoFeito) Falta(r);
                if (!feita && !c.escolhaOpcional && !escolhasVistas.contains(c.escolha)) {
                    escolhasVistas.insert(c.escolha);
                    QStringList opcoes;
                    for (int o : l_.filhos(no.linha))
                        if (l_.campo(o).escolha == c.escolha && opcoes.size() < 4) {
                            const QString k = l_.campo(o).grupo ? l_.primeiraChaveObrigatoria(o) : l_.campo(o).chave();
                            if (!opcoes.contains(k)) opcoes << k;
                        }
                    throw ErroTx2(QStringLiteral("Campo obrigatório não informado: %1 (grupo %2).")
                                      .arg(opcoes.join(QStringLiteral(" ou ")), l_.campo(no.linha).caminho));
                }
                continue;
            }
            Falta(r);
        }
        return true;
    }

    [[noreturn]] void Falta(int r) {
        const Campo& c = l_.campo(r);
        const QString k = c.grupo ? l_.primeiraChaveObrigatoria(r) : c.chave();
        throw ErroTx2(QStringLiteral("Campo obrigatório não informado: %1 (grupo %2).").arg(k, l_.campo(c.pai).caminho));
    }

    const Leiaute& l_;
    Nota nota_;
};

}  // namespace

int DigitoChave(const QString& chave43) {
    int soma = 0, peso = 2;
    for (qsizetype i = chave43.size() - 1; i >= 0; --i) {
        soma += chave43.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

QByteArray EscreveDocumento(const tx2::Bloco& raiz, const Leiaute& leiaute) {
    pugi::xml_document doc;
    Conversor(leiaute).Raiz(raiz, doc);
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(s.str());
}

Resultado Converter(const tx2::Lote& lote, const Leiaute& leiaute) {
    Resultado r;
    pugi::xml_document doc;
    pugi::xml_node envi = doc.append_child("enviNFe");
    envi.append_attribute("xmlns") = kNamespace;
    envi.append_attribute("versao") = "4.00";
    envi.append_child("idLote").text() = lote.numeroLote.isEmpty() ? "1" : lote.numeroLote.toUtf8().constData();
    envi.append_child("indSinc").text() = "0";
    Conversor c(leiaute);
    QSet<QString> chaves;
    for (const tx2::Documento& d : lote.documentos) {
        Nota n = c.Documento(d, envi);
        if (chaves.contains(n.chave))
            throw ErroTx2(QStringLiteral("A chave de acesso %1 aparece em dois documentos do lote.").arg(n.chave));
        chaves.insert(n.chave);
        r.notas.push_back(std::move(n));
    }
    struct Saida : pugi::xml_writer {
        std::string s;
        void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), size); }
    } saida;
    doc.save(saida, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    r.xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + QString::fromStdString(saida.s);
    return r;
}

}  // namespace platform::fiscal::nfe
