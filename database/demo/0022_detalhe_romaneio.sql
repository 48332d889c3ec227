-- The transport operation types the load detail lists for the transport-management integration.
INSERT INTO velmo_ven.tipo_operacao_transp (id_tipo_operacao_transp, codigo_integracao_multicte, descricao) VALUES
  (1, '01', 'Venda com transporte próprio'), (2, '02', 'Venda com transporte contratado'),
  (3, '03', 'Transferência entre filiais')
ON CONFLICT DO NOTHING;
