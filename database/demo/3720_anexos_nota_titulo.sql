-- A purchase note of company 1 with a file of its own and one of the payable it is paid by, and
-- that payable (AN-3720) with its file on the title screen's "Anexos".
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, codigo_cliente, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual)
VALUES (3720, 1, 3720, '1', 'NF', date_trunc('day', velmo.sysdate()) - interval '2 day',
        date_trunc('day', velmo.sysdate()) - interval '1 day', 26801, NULL, 2704, 'A', 'M', 2501, 1, '01', 2703, 0, 0, 0, 0,
        950.00, 0, 0, 'C', 'N', 0, 0)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
       valor, codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento,
       situacao_aprovacao, usuario_criacao, observacao, sequencial_nota_entrada, pedido_cheque)
VALUES (3720, 1, 1, 25501, 'AN-3720', '.', 'M', 26801, current_date - 2, current_date + 28, current_date + 28, 950.00, 1, 0, 0, 0, 0,
        0, 'P', '00', 'N', 'VELMO_LOGIN', 'Nota 3720', 3720, 0)
ON CONFLICT (id_titulo_pagar) DO NOTHING;

INSERT INTO velmo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)
VALUES (3720, 3720, 'Nota fiscal digitalizada', 'nota fiscal 3720.pdf', decode('JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2JqCjIgMCBvYmoKPDwgL1R5cGUgL1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2JqCjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAgUiAvTWVkaWFCb3ggWzAgMCA1OTUgODQyXSAvQ29udGVudHMgNCAwIFIgL1Jlc291cmNlcyA8PCAvRm9udCA8PCAvRjEgNSAwIFIgPj4gPj4gPj4KZW5kb2JqCjQgMCBvYmoKPDwgL0xlbmd0aCA2MiA+PgpzdHJlYW0KQlQgL0YxIDE4IFRmIDcyIDc3MCBUZCAoTm90YSBmaXNjYWwgMzcyMCAtIGRpZ2l0YWxpemFkYSkgVGogRVQKZW5kc3RyZWFtCmVuZG9iago1IDAgb2JqCjw8IC9UeXBlIC9Gb250IC9TdWJ0eXBlIC9UeXBlMSAvQmFzZUZvbnQgL0hlbHZldGljYSA+PgplbmRvYmoKeHJlZgowIDYKMDAwMDAwMDAwMCA2NTUzNSBmIAowMDAwMDAwMDA5IDAwMDAwIG4gCjAwMDAwMDAwNTggMDAwMDAgbiAKMDAwMDAwMDExNSAwMDAwMCBuIAowMDAwMDAwMjQxIDAwMDAwIG4gCjAwMDAwMDAzNTMgMDAwMDAgbiAKdHJhaWxlcgo8PCAvU2l6ZSA2IC9Sb290IDEgMCBSID4+CnN0YXJ0eHJlZgo0MjMKJSVFT0YK', 'base64'))
ON CONFLICT (id_nota_entrada_anexos) DO NOTHING;
INSERT INTO velmo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
VALUES (3721, 3720, 'Boleto do fornecedor', 'boleto AN-3720.pdf', decode('JVBERi0xLjQKMSAwIG9iago8PCAvVHlwZSAvQ2F0YWxvZyAvUGFnZXMgMiAwIFIgPj4KZW5kb2JqCjIgMCBvYmoKPDwgL1R5cGUgL1BhZ2VzIC9LaWRzIFszIDAgUl0gL0NvdW50IDEgPj4KZW5kb2JqCjMgMCBvYmoKPDwgL1R5cGUgL1BhZ2UgL1BhcmVudCAyIDAgUiAvTWVkaWFCb3ggWzAgMCA1OTUgODQyXSAvQ29udGVudHMgNCAwIFIgL1Jlc291cmNlcyA8PCAvRm9udCA8PCAvRjEgNSAwIFIgPj4gPj4gPj4KZW5kb2JqCjQgMCBvYmoKPDwgL0xlbmd0aCA1NSA+PgpzdHJlYW0KQlQgL0YxIDE4IFRmIDcyIDc3MCBUZCAoQm9sZXRvIGRvIHRpdHVsbyBBTi0zNzIwKSBUaiBFVAplbmRzdHJlYW0KZW5kb2JqCjUgMCBvYmoKPDwgL1R5cGUgL0ZvbnQgL1N1YnR5cGUgL1R5cGUxIC9CYXNlRm9udCAvSGVsdmV0aWNhID4+CmVuZG9iagp4cmVmCjAgNgowMDAwMDAwMDAwIDY1NTM1IGYgCjAwMDAwMDAwMDkgMDAwMDAgbiAKMDAwMDAwMDA1OCAwMDAwMCBuIAowMDAwMDAwMTE1IDAwMDAwIG4gCjAwMDAwMDAyNDEgMDAwMDAgbiAKMDAwMDAwMDM0NiAwMDAwMCBuIAp0cmFpbGVyCjw8IC9TaXplIDYgL1Jvb3QgMSAwIFIgPj4Kc3RhcnR4cmVmCjQxNgolJUVPRgo=', 'base64'))
ON CONFLICT (id_titulo_pagar_anexos) DO NOTHING;

SELECT setval('velmo_mat.sq_nota_entrada_anexos', GREATEST((SELECT last_value FROM velmo_mat.sq_nota_entrada_anexos), 3739));
SELECT setval('velmo_fin.sq_titulo_pagar_anexos', GREATEST((SELECT last_value FROM velmo_fin.sq_titulo_pagar_anexos), 3739));
