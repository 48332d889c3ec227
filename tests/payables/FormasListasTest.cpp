// The Banrisul, Safra, Sofisa and SICOOB tabs, whose forms come from the database: the page a
// form's code shows, the clearing it writes and the period caption on any line; what a new line
// clears and defaults; Banrisul's PIX clearing refusal and its key kind locking the account.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "payables/ModalidadeTeste.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"

namespace formaslistas {

using namespace modalidadeteste;

const char kBancos[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (41, 341, 422, 637, 756);
)SQL";

class FormasListas : public ModalidadePagamento {
protected:
    void SetUp() override {
        ModalidadePagamento::SetUp();
        adminSql(kBancos);
    }
    static DBLookupComboBox* lista(Tela& t, int banco) {
        return t.Componente<DBLookupComboBox>(QString::fromLatin1(payables::modalidade::RegrasListaDe(banco)->seletor));
    }
    static void escolhe(Tela& t, int banco, const char* codigo) {
        auto* l = lista(t, banco);
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->ChooseKey(QString::fromLatin1(codigo))) << codigo;
        ASSERT_EQ(valor(t, "MODALIDADE_PAGAMENTO"), QString::fromLatin1(codigo));
        EXPECT_EQ(valor(t, "DESCRICAO_MODALIDADE"), l->currentText());
    }
    static void poe(Tela& t, const char* coluna, const QVariant& v) {
        if (!t.MainTable->Editing()) t.MainTable->Edit();
        t.MainTable->FieldByName(QString::fromLatin1(coluna)).SetValue(v);
    }
    void novaDoBanco(int banco, const std::function<void(Tela&)>& ver) {
        abreTitulo(99601, [&] {
            novaLinha([&](Tela& t) {
                t.SetActiveControl(t.DBEdit2);
                t.DBEdit2->TypeText(QString::number(banco));
                t.SetActiveControl(lista(t, banco));
                ver(t);
            });
        });
    }
    static QWidget* w(Tela& t, const char* nome) { return t.Componente<QWidget>(QString::fromLatin1(nome)); }
};

// Each code on a stored line: the page shown, whether the clearing group can be used, the
// clearing written and, on the tax pages, the period caption, its length and the reference.
TEST_F(FormasListas, EachCodeShowsItsPageAndWritesItsClearing) {
    struct Caso {
        int banco;
        const char* codigo;
        const char* pagina;
        int grupoLigado;  // -1: not checked
        const char* compensacao;
        const char* periodo = "";
        int tamanho = 0;
        bool referencia = false;
    };
    const Caso casos[] = {
        {41, "03", "tabBanrisulContaCorrente", 0, "700"},
        {41, "01", "tabBanrisulContaCorrente", 1, "888"},
        {41, "41", "tabBanrisulContaCorrente", 0, "018"},
        {41, "45", "tabBanrisulContaCorrente", 0, "009"},
        {41, "30", "tabBanrisulTT", -1, "888"},
        {41, "16", "tabBanrisulTributo", -1, "888", "Exercício (DDMMAAAA)", 8, true},
        {41, "17", "tabBanrisulTributo", -1, "888", "Exercício (MMAAAA)", 6, false},
        {637, "44", "tabSofisaContaCorrente", -1, "018"},
        {637, "03", "tabSofisaContaCorrente", -1, "700"},
        {637, "50", "tabSofisaContaCorrente", -1, ""},
        {637, "45", "tabSofisaPIX", -1, "888"},
        {637, "20", "tabSofisaTributo", -1, "888", "Exercício (MMAAAA)", 6, false},
        {756, "16", "TbSTributoSicoob", -1, "888", "Exercício (DDMMAAAA)", 8, true},
        {756, "17", "TbSTributoSicoob", -1, "888", "Exercício (MMAAAA)", 6, false},
        {756, "41", "TbSCreditoCCSicoob", -1, "018"},
        {756, "05", "TbSCreditoCCSicoob", -1, ""},
        {422, "CHQ", "tabSafraContaCorrente", -1, "888"},
        {422, "TED", "tabSafraContaCorrente", -1, "02"},
        {422, "DOC", "tabSafraContaCorrente", -1, "01"},
        {422, "CAB", "tabSafraTitulo", -1, "888"},
    };
    long long id = 99660;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.codigo);
        ++id;
        adminSql(linha(id, 99601, c.banco, "99"));
        abreTitulo(99601, [&] {
            abreLinha(id, [&](Tela& t) {
                poe(t, "CODIGO_COMPENSACAO", QStringLiteral("888"));
                escolhe(t, c.banco, c.codigo);
                auto* pagina = t.Componente<TabSheet>(QString::fromLatin1(c.pagina));
                ASSERT_NE(pagina, nullptr);
                EXPECT_TRUE(pagina->isVisibleTo(&t));
                EXPECT_TRUE(pagina->TabVisible());
                EXPECT_EQ(valor(t, "CODIGO_COMPENSACAO"), QString::fromLatin1(c.compensacao));
                if (c.grupoLigado >= 0) EXPECT_EQ(w(t, "rgpBanrisulCamaraCompensacao")->isEnabled(), c.grupoLigado == 1);
                if (c.banco == 422 && QLatin1String(c.pagina) == QLatin1String("tabSafraContaCorrente")) {
                    // A cheque has no clearing; the others show theirs, fixed by the form.
                    const bool cheque = QLatin1String(c.codigo) == QLatin1String("CHQ");
                    EXPECT_EQ(w(t, "pnlSafraCamaraCompensacao")->isVisibleTo(&t), !cheque);
                    EXPECT_EQ(pagina->Caption(), cheque ? QStringLiteral("Cheque Administrativo") : QStringLiteral("DOC / TED / Crédito em Conta"));
                    if (!cheque) EXPECT_FALSE(w(t, "rgpSafraCamaraCompensacao")->isEnabled());
                    EXPECT_EQ(valor(t, "TIPO_DOCUMENTO"), QStringLiteral("OUT"));
                }
                if (c.tamanho) {
                    auto* rotulo = t.Componente<Label>(QString::fromLatin1(c.pagina) + QStringLiteral("_EXERCICIO_Rotulo"));
                    ASSERT_NE(rotulo, nullptr);
                    EXPECT_EQ(rotulo->text(), QString::fromUtf8(c.periodo));
                    QLineEdit* periodo = nullptr;
                    QLineEdit* referencia = nullptr;
                    for (auto* e : pagina->findChildren<DBEdit*>()) {
                        if (e->DataField == QLatin1String("EXERCICIO")) periodo = e;
                        if (e->DataField == QLatin1String("NUMERO_REFERENCIA_TRIBUTO")) referencia = e;
                    }
                    ASSERT_NE(periodo, nullptr);
                    EXPECT_EQ(periodo->maxLength(), c.tamanho);
                    ASSERT_NE(referencia, nullptr);
                    EXPECT_EQ(referencia->isVisibleTo(&t), c.referencia);
                }
                // The page rules write the clearing of a stored line, nothing of what a new one gets.
                EXPECT_NE(valor(t, "TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
            });
        });
    }
}

// On a new line the form's branch clears what it does not use; an edited line keeps it all.
TEST_F(FormasListas, NewLineClearsAndDefaultsEditedLineKeeps) {
    adminSql("UPDATE velmo_mat.fornecedor SET chave_pix = 'fornecedor@pix', tipo_chave = '02' WHERE codigo_fornecedor = 99601");
    const auto conta = [](Tela& t) {
        for (const auto& [c, v] : {std::pair{"CODIGO_BANCO_FORNECEDOR", "341"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                                   {"CONTA_CORRENTE_FORNECEDOR", "98765"}})
            poe(t, c, QString::fromLatin1(v));
    };
    // PIX with "Dados Bancários": the account stays, the clearing is PIX's.
    novaDoBanco(41, [&](Tela& t) {
        conta(t);
        poe(t, "TIPO_CHAVE", QStringLiteral("05"));
        escolhe(t, 41, "45");
        EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("98765"));
        EXPECT_EQ(valor(t, "CODIGO_COMPENSACAO"), QStringLiteral("009"));
    });
    // PIX with an e-mail key: the account goes, the supplier's key and kind come in.
    novaDoBanco(41, [&](Tela& t) {
        conta(t);
        poe(t, "TIPO_CHAVE", QStringLiteral("02"));
        escolhe(t, 41, "45");
        EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), QString());
        EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QString());
        EXPECT_EQ(valor(t, "CHAVE_PIX"), QStringLiteral("fornecedor@pix"));
        EXPECT_EQ(valor(t, "TIPO_CHAVE"), QStringLiteral("02"));
    });
    // From a slip the bar-code type goes; from another account form it stays.
    for (const auto& [de, limpa] : {std::pair{"30", true}, {"03", false}}) {
        SCOPED_TRACE(de);
        novaDoBanco(41, [&, de = de, limpa = limpa](Tela& t) {
            escolhe(t, 41, de);
            poe(t, "ID_TIPO_CODBAR", 7);
            poe(t, "VALOR_DOCUMENTO", 12);
            escolhe(t, 41, "01");
            EXPECT_EQ(valor(t, "ID_TIPO_CODBAR"), limpa ? QString() : QStringLiteral("7"));
            EXPECT_EQ(valor(t, "VALOR_DOCUMENTO"), QString());
            // Banrisul defaults only what is empty: the slip's purpose stays, its cleared TED purpose comes back.
            EXPECT_EQ(valor(t, "FINALIDADE_DOC"), QString::fromLatin1(limpa ? "3" : "20"));
            EXPECT_EQ(valor(t, "FINALIDADE_TED"), QStringLiteral("5"));
            EXPECT_EQ(valor(t, "INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
        });
    }
    // "05" is no field rules' form: nothing is written.
    novaDoBanco(41, [&](Tela& t) {
        poe(t, "FINALIDADE_TED", QStringLiteral("9"));
        escolhe(t, 41, "05");
        EXPECT_EQ(valor(t, "FINALIDADE_TED"), QStringLiteral("9"));
        EXPECT_EQ(valor(t, "CODIGO_COMPENSACAO"), QStringLiteral("700"));
    });
    // Sofisa writes its defaults over what is there; a slip keeps its amount.
    novaDoBanco(637, [&](Tela& t) {
        poe(t, "FINALIDADE_TED", QStringLiteral("9"));
        escolhe(t, 637, "44");
        EXPECT_EQ(valor(t, "FINALIDADE_TED"), QStringLiteral("5"));
        EXPECT_EQ(valor(t, "CODIGO_COMPENSACAO"), QStringLiteral("018"));
        poe(t, "VALOR_DOCUMENTO", 12);
        poe(t, "CODIGO_BARRA_BOLETO", QStringLiteral("123"));
        escolhe(t, 637, "30");
        EXPECT_EQ(valor(t, "VALOR_DOCUMENTO"), QStringLiteral("12"));
        EXPECT_EQ(valor(t, "CODIGO_BARRA_BOLETO"), QString());
        EXPECT_EQ(valor(t, "FINALIDADE_DOC"), QStringLiteral("3"));
        EXPECT_EQ(valor(t, "CODIGO_COMPENSACAO"), QString());
    });
    // Safra: its occurrence and document type on any of its forms.
    novaDoBanco(422, [&](Tela& t) {
        escolhe(t, 422, "TED");
        EXPECT_EQ(valor(t, "TIPO_DOCUMENTO"), QStringLiteral("OUT"));
        EXPECT_EQ(valor(t, "INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
    });
    // An edited SICOOB line moved to a slip keeps its account.
    adminSql(linha(99681, 99601, 756, "01", "100.00", ", conta_corrente_fornecedor, finalidade_ted", ", '98765', '9'"));
    abreTitulo(99601, [&] {
        abreLinha(99681, [&](Tela& t) {
            escolhe(t, 756, "30");
            EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("98765"));
            EXPECT_EQ(valor(t, "FINALIDADE_TED"), QStringLiteral("9"));
        });
        EXPECT_TRUE(script.Done());
    });
}

// PIX clearing on a non-PIX form is refused with its box, the keys go, the choice stays; the key
// kind locks or frees the account edits.
TEST_F(FormasListas, BanrisulPixClearingAndKeyKind) {
    adminSql(linha(99691, 99601, 41, "03", "100.00", ", tipo_chave, chave_pix", ", '02', 'a@b'"));
    abreTitulo(99601, [&] {
        abreLinha(99691, [&](Tela& t) {
            auto* grupo = t.Componente<RadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
            escolhe(t, 41, "03");
            // "03" keeps its clearing: the group cannot be used.
            EXPECT_FALSE(grupo->Choose(2));
            escolhe(t, 41, "01");
            ASSERT_TRUE(grupo->isEnabled());
            script.Expect(QStringLiteral("MessageBox"),
                          QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""), int(mrOk));
            grupo->Choose(2);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(grupo->ItemIndex(), 2);
            EXPECT_EQ(valor(t, "CHAVE_PIX"), QString());
            EXPECT_EQ(valor(t, "TIPO_CHAVE"), QString());
        });
        adminSql(linha(99692, 99601, 41, "45", "100.00", ", codigo_banco_fornecedor, conta_corrente_fornecedor, tipo_chave",
                       ", 341, '98765', '05'"));
    });
    abreTitulo(99601, [&] {
        abreLinha(99692, [&](Tela& t) {
            auto* tipo = t.Componente<RadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
            escolhe(t, 41, "45");
            ASSERT_TRUE(tipo->isEnabled());
            EXPECT_EQ(tipo->ItemIndex(), 4);
            QLineEdit* conta = nullptr;
            for (auto* e : t.Componente<TabSheet>(QStringLiteral("tabBanrisulContaCorrente"))->findChildren<DBEdit*>())
                if (e->DataField == QLatin1String("CONTA_CORRENTE_FORNECEDOR")) conta = e;
            ASSERT_NE(conta, nullptr);
            EXPECT_FALSE(conta->isReadOnly());
            ASSERT_TRUE(tipo->Choose(0));
            EXPECT_TRUE(conta->isReadOnly());
            EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("98765"));
            ASSERT_TRUE(tipo->Choose(4));
            EXPECT_FALSE(conta->isReadOnly());
        });
    });
}

// While the screen shows, the lists follow the paying bank typed: leaving the bank's field with the
// same bank reads none of its lists again, another listed bank's lists are read and its codes chosen.
TEST_F(FormasListas, TheListsFollowThePayingBankAndAreReadOncePerBank) {
    const auto leiturasDasListas = [this](long long desde) {
        int n = 0;
        const auto& textos = db().log().statements();
        for (size_t i = textos.size() - size_t(db().log().count() - desde); i < textos.size(); ++i)
            if (textos[i].contains(QLatin1String("v_finalidade_doc_pagto"))) ++n;
        return n;
    };
    const auto digitaBanco = [](Tela& t, int banco) {
        t.SetActiveControl(t.DBEdit2);
        t.DBEdit2->TypeText(QString::number(banco));
        t.SetActiveControl(lista(t, banco));
    };
    novaDoBanco(41, [&](Tela& t) {
        escolhe(t, 41, "03");
        long long antes = db().log().count();
        digitaBanco(t, 41);
        EXPECT_EQ(leiturasDasListas(antes), 0);
        escolhe(t, 41, "01");
        antes = db().log().count();
        digitaBanco(t, 756);
        EXPECT_EQ(leiturasDasListas(antes), 1);
        escolhe(t, 756, "41");
        EXPECT_EQ(valor(t, "CODIGO_BANCO_MODALIDADE"), QStringLiteral("756"));
    });
}

// The key's kind limits and filters what is typed; the key is checked and upper-cased when left.
TEST_F(FormasListas, PixKeysAreFilteredCheckedAndUpperCased) {
    adminSql(linha(99693, 99601, 341, "45", "100.00", ", tipo_chave, chave_pix", ", '02', 'x@y'"));
    abreTitulo(99601, [&] {
        abreLinha(99693, [&](Tela& t) {
            t.MainTable->Edit();
            auto* tipo = t.Componente<RadioGroup>(QStringLiteral("cxTipoChave"));
            auto* chave = t.Componente<DBMemo>(QStringLiteral("memoChave"));
            ASSERT_TRUE(tipo && chave);
            ASSERT_TRUE(chave->isVisibleTo(&t));
            EXPECT_EQ(chave->toPlainText(), QStringLiteral("x@y"));
            const auto sai = [&] { return t.SetActiveControl(t.DBEdit2); };
            const auto digita = [&](const QString& s) {
                ASSERT_TRUE(t.SetActiveControl(chave));
                for (QChar c : s) t.PressKey(c == u'\b' ? int(Qt::Key_Backspace) : int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            };
            // Itaú: a kind the clerk picks empties the key.
            auto botoes = tipo->findChildren<QAbstractButton*>();
            ASSERT_EQ(botoes.size(), 4);
            botoes[0]->click();
            EXPECT_EQ(tipo->ItemIndex(), 0);
            EXPECT_EQ(chave->toPlainText(), QString());
            digita(QStringLiteral("a+1198765432119"));
            EXPECT_EQ(chave->toPlainText(), QStringLiteral("+5511987654321"));
            EXPECT_TRUE(sai());
            EXPECT_EQ(valor(t, "CHAVE_PIX"), QStringLiteral("+5511987654321"));
            struct Caso {
                int tipo;
                const char* texto;
                const char* recusa;  // nullptr: stored upper-cased
            };
            const Caso casos[] = {
                {2, "123.456.789-0", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!"},
                {2, "52998224725", nullptr},
                {2, "11222333000181", nullptr},
                {2, "12abc34501de35", nullptr},  // an alphanumeric CNPJ
                {2, "52998224726", "Tipo Chave CPF/CNPJ inválido: os dígitos verificadores não conferem!"},
                {2, "11222333000182", "Tipo Chave CPF/CNPJ inválido: os dígitos verificadores não conferem!"},
                {2, "5299822472A", "Tipo Chave CPF/CNPJ inválido: os dígitos verificadores não conferem!"},
                {0, "119876543", "O padrão do Tipo Chave Telefone está incorreto (+55, DDD e número)"},
                {0, "0198765432", "O padrão do Tipo Chave Telefone está incorreto (+55, DDD e número)"},
                {0, "11987654321", nullptr},
                {1, "ab", "O padrão do Tipo Chave E-mail está incorreto"},
                {1, "a b@exemplo.com", "O padrão do Tipo Chave E-mail está incorreto"},
                {1, "a@", "O padrão do Tipo Chave E-mail está incorreto"},
                {1, "a@b", nullptr},
                {1, "contas.pagar@exemplo.com.br", nullptr},
                {3, "123e4567e89b12d3a456426614174000", "O padrão do Tipo Chave Aleatória está incorreto (36 caracteres no formato 8-4-4-4-12)"},
                {3, "123e4567-e89b-12d3-a456-42661417400g", "O padrão do Tipo Chave Aleatória está incorreto (36 caracteres no formato 8-4-4-4-12)"},
                {3, "123e4567-e89b-12d3-a456-426614174000", nullptr},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.texto);
                ASSERT_TRUE(tipo->Choose(c.tipo) || tipo->ItemIndex() == c.tipo);
                chave->setPlainText(QString());
                digita(QString::fromLatin1(c.texto));
                if (c.recusa) {
                    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(c.recusa) + QStringLiteral("\r\nFavor verificar."), int(mrOk));
                    EXPECT_FALSE(sai());
                    EXPECT_TRUE(script.Done());
                    EXPECT_EQ(t.ActiveControl(), chave);
                    chave->setPlainText(QString());
                    EXPECT_TRUE(sai());
                } else {
                    EXPECT_TRUE(sai());
                    // A telephone key is typed as its digits after "+55".
                    EXPECT_EQ(valor(t, "CHAVE_PIX"), (c.tipo == 0 ? QStringLiteral("+55") : QString()) + QString::fromLatin1(c.texto).toUpper());
                }
            }
            // The last key is sound: the line posts with it.
            t.B_Grava->Press();
        });
        EXPECT_EQ(valorSql("SELECT tipo_chave || ' ' || chave_pix FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99693"),
                  "04 123E4567-E89B-12D3-A456-426614174000");
        // Elsewhere a new kind keeps a key longer than its limit.
        adminSql(linha(99694, 99601, 41, "45", "100.00", ", tipo_chave, chave_pix", ", '04', '12345678901234567890'"));
    });
    abreTitulo(99601, [&] {
        abreLinha(99694, [&](Tela& t) {
            EXPECT_EQ(t.Componente<DBMemo>(QStringLiteral("edt_Banrisul_chave_pix"))->toPlainText(), QStringLiteral("12345678901234567890"));
            ASSERT_TRUE(t.Componente<RadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"))->Choose(0));
            EXPECT_EQ(t.Componente<DBMemo>(QStringLiteral("edt_Banrisul_chave_pix"))->toPlainText(), QStringLiteral("12345678901234567890"));
        });
    });
}

}  // namespace formaslistas
